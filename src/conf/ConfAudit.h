#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "conf/ConfError.h"

namespace ottra::conf {

struct ConfProblem {
    ConfPlace place;
    std::string text;
};

/// Everything in a document that would warn or throw while the game runs, and the rules that tie its tables together.
/// The game reads most values only when it needs them; this reads them all, and once more for every A/B group.
std::vector<ConfProblem> AuditConf(const Json& document);

}  // namespace ottra::conf
