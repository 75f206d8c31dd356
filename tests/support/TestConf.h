#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Json.h"
#include "conf/Conf.h"

namespace ottra::test {

/// Table names with their texts, as in `data/conf/`. An empty text removes the table.
using Tables = std::map<std::string, std::string>;

/// The shipped configuration with some tables replaced. A test replaces those whose values it depends on, so that
/// tuning the game never breaks it.
Json MakeConfDocument(const Tables& replacements = {});
std::shared_ptr<conf::Conf> MakeConf(const Tables& replacements = {});

}  // namespace ottra::test
