/*
 * Builds configurations for tests from the tables in data/conf, with a test's own tables laid over
 * them.
 */
#include "support/TestConf.h"

#include <nlohmann/json.hpp>

#include "conf/table/TableSource.h"

namespace ottra::test {

Json MakeConfDocument(const Tables& replacements) {
    // Loaded once, at the first call. Replacements go into the copy below, so they don't reach the
    // next caller.
    static const conf::TableSource shipped = conf::TableSource::Load("data/conf");
    conf::TableSource source = shipped;
    for (const auto& [name, text] : replacements) {
        if (text.empty()) {
            source.Remove(name);
        } else {
            source.Set(name, text);
        }
    }
    return source.Document();
}

std::shared_ptr<conf::Conf> MakeConf(const Tables& replacements) {
    return std::make_shared<conf::Conf>(MakeConfDocument(replacements), conf::ABTestProfile());
}

}  // namespace ottra::test
