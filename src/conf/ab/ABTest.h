#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conf/ab/ABTestProfile.h"

namespace ottra::conf {

class TableSet;

/// One side of a test: which tables its players read in place of which.
class ABTestGroup {
public:
    /// Reads the table that has the group's name.
    ABTestGroup(const TableSet& tables, std::string name);

    const std::string& Name() const { return _name; }
    std::optional<std::string> TryToGetTableName(std::string_view alias) const;

private:
    std::string _name;
    std::map<std::string, std::string, std::less<>> _tableNames;
};

class ABTest {
public:
    static constexpr std::string_view AB_TESTS_TABLE = "ab_tests";

    /// In table order; none when the document has no such table. Throws `ConfError`.
    static std::vector<ABTest> ParseAllTests(const TableSet& tables);

    const std::string& Name() const { return _name; }
    bool IsActive() const { return _isActive; }
    const std::vector<ABTestGroup>& Groups() const { return _groups; }
    bool IsGroupExist(std::string_view groupName) const;
    std::optional<std::string> TryToGetTableName(std::string_view groupName, std::string_view alias) const;

private:
    ABTest(std::string name, bool isActive) : _name(std::move(name)), _isActive(isActive) {}

    std::string _name;
    bool _isActive;
    std::vector<ABTestGroup> _groups;
};

/// The document's tests, joined with the player's groups.
class ABTestManager {
public:
    ABTestManager(ABTestProfile profile, const TableSet& tables);

    /// Every test of the document, whether or not the player takes part.
    const std::vector<ABTest>& Tests() const { return _tests; }
    /// The running tests in which the player has a group, in table order.
    std::vector<std::string> ActiveABTests() const;
    /// The same tests, each with the player's group.
    std::vector<std::pair<std::string, std::string>> UserTestsAndGroups() const;

    /// The table that this player reads for `alias`. The first test that replaces it wins.
    std::string GetTableName(std::string_view alias) const;

private:
    std::optional<std::string> GroupIn(const ABTest& test) const;

    ABTestProfile _profile;
    std::vector<ABTest> _tests;
};

using IABTestGroup = ABTestGroup;
using IABTest = ABTest;
using IABTestManager = ABTestManager;

}  // namespace ottra::conf
