/*
 * Computes a signature over an object's members and either stores it in the object or compares it
 * with the stored one. Both paths go through `CalcSignature`, which sorts the keys first.
 */
#include "backend/login/JsonSignatureCalculator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/Text.h"
#include "crypto/BaseN.h"
#include "crypto/Digest.h"

namespace ottra::backend {
namespace {

/// As a dictionary sorts: letter case only breaks ties, with lower case first.
bool ComesBefore(const std::string& a, const std::string& b) {
    // Lower case letters have the higher ASCII codes, hence `a > b` for ties: "b", "A", "a" sort
    // as "a", "A", "b".
    return ToLower(a) != ToLower(b) ? ToLower(a) < ToLower(b) : a > b;
}

}  // namespace

void JsonSignatureCalculator::WriteSignature(Json& object) const {
    object[SIG_KEY] = CalcSignature(object);
}

bool JsonSignatureCalculator::CheckSignature(const Json& object) const {
    const Json* signature = FindMember(object, SIG_KEY);
    return signature && *signature == CalcSignature(object);
}

std::string JsonSignatureCalculator::CalcSignature(const Json& object) const {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) {
        // The signature cannot cover itself; skipping it also lets a signed object be signed again
        // with the same result.
        if (member.key() != SIG_KEY) {
            keys.push_back(member.key());
        }
    }
    std::ranges::sort(keys, ComesBefore);

    std::string lines;
    // {"b":1,"a":2} becomes a, 2, b, 1, each on its own line, followed by the private key.
    for (const std::string& key : keys) {
        lines += key + "\n" + WriteJson(object.at(key)) + "\n";
    }
    return ToBase32(Md5(AsBytes(lines + _privateKey + "\n")));
}

}  // namespace ottra::backend
