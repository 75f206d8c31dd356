/*
 * Decides which table a player reads under a given name. ParseAllTests builds the tests from one
 * table, and each group then loads its replacements from a table of its own. ABTestManager joins
 * these with the player's profile: GroupIn picks the player's group in a running test, and
 * GetTableName asks the tests in turn.
 */
#include "conf/ab/ABTest.h"

#include <algorithm>

#include "conf/table/TableManager.h"

namespace ottra::conf {

ABTestGroup::ABTestGroup(const TableSet& tables, std::string name) : _name(std::move(name)) {
    for (const Row& row : tables.GetTable(_name)) {
        // The first column is the name asked for and the second the table read instead. If a name
        // is repeated, the last row counts.
        _tableNames.insert_or_assign(row[0].Str(), row[1].Str());
    }
}

std::optional<std::string> ABTestGroup::TryToGetTableName(std::string_view alias) const {
    const auto found = _tableNames.find(alias);
    if (found == _tableNames.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<ABTest> ABTest::ParseAllTests(const TableSet& tables) {
    std::vector<ABTest> tests;
    if (!tables.IsContainTable(AB_TESTS_TABLE)) {
        return tests;
    }

    // A row with an empty name adds its group to the test begun above it. Rows (a, g1), (empty,
    // g2), (b, g3) give test a two groups and test b one.
    for (const Row& row : tables.GetTable(AB_TESTS_TABLE)) {
        if (std::string name = row["name"].Str(); !name.empty()) {
            tests.push_back(ABTest(std::move(name), row["is_active"].Bool()));
        }
        // The call to back() below needs at least one test, so the first row must name one.
        if (tests.empty()) {
            row.Fail("the first group has no test");
        }
        tests.back()._groups.emplace_back(tables, row["group_name"].Str());
    }
    return tests;
}

bool ABTest::IsGroupExist(std::string_view groupName) const {
    return std::ranges::find(_groups, groupName, &ABTestGroup::Name) != _groups.end();
}

std::optional<std::string> ABTest::TryToGetTableName(std::string_view groupName, std::string_view alias) const {
    const auto group = std::ranges::find(_groups, groupName, &ABTestGroup::Name);
    return group == _groups.end() ? std::nullopt : group->TryToGetTableName(alias);
}

ABTestManager::ABTestManager(ABTestProfile profile, const TableSet& tables)
    : _profile(std::move(profile)), _tests(ABTest::ParseAllTests(tables)) {}

std::vector<std::string> ABTestManager::ActiveABTests() const {
    std::vector<std::string> names;
    for (const auto& [test, group] : UserTestsAndGroups()) {
        names.push_back(test);
    }
    return names;
}

std::vector<std::pair<std::string, std::string>> ABTestManager::UserTestsAndGroups() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const ABTest& test : _tests) {
        if (const auto group = GroupIn(test)) {
            pairs.emplace_back(test.Name(), *group);
        }
    }
    return pairs;
}

// A group that the document lacks, or one that does not replace `alias`, lets the search go on to
// the next test. If no test replaces it, `alias` itself is the table name. A replacement is
// returned as it stands and not looked up again.
std::string ABTestManager::GetTableName(std::string_view alias) const {
    for (const ABTest& test : _tests) {
        const auto group = GroupIn(test);
        if (!group) {
            continue;
        }
        if (const auto name = test.TryToGetTableName(*group, alias)) {
            return *name;
        }
    }
    return std::string(alias);
}

// An inactive test yields no group even if the profile still holds one for it.
std::optional<std::string> ABTestManager::GroupIn(const ABTest& test) const {
    return test.IsActive() ? _profile.GetTestGroup(test.Name()) : std::nullopt;
}

}  // namespace ottra::conf
