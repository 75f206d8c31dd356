#include <nlohmann/json.hpp>

#include "base/Bytes.h"
#include "base/Log.h"
#include "base/Text.h"
#include "conf/ConfAudit.h"
#include "conf/table/TableSource.h"

using namespace ottra;
using namespace ottra::conf;

namespace {

/// Table files one after another, each under a line "@name".
Json DocumentOfFiles(std::string_view text) {
    TableSource source;
    for (const std::string& file : Split(text, "@")) {
        const std::size_t nameEnd = file.find('\n');
        if (nameEnd != std::string::npos) {
            source.Set(file.substr(0, nameEnd), file.substr(nameEnd));
        }
    }
    return source.Document();
}

}  // namespace

/// Building a configuration and reading every value of it fails by `ConfError` or not at all.
/// The input is "conf.json" or, since few mutations of that are still JSON, the table files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    const std::string_view text = AsText({data, size});
    try {
        const auto document = ParseJson(text);
        AuditConf(document ? *document : DocumentOfFiles(text));
    } catch (const ConfError&) {
        // A refusal is a right answer.
    }
    return 0;
}
