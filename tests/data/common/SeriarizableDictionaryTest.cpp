/*
 * Checks a dictionary that keeps shared elements in a list, in the order they were added. All
 * tests but the last start from the three entries of Abc and look at the outcome through lookups,
 * the count or the list itself. Together they fix what callers may rely on: the first value of a
 * key stays until it is set or removed, a lookup hands out the stored element, so writing through
 * it changes the dictionary, and a failed lookup gives null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/common/SeriarizableDictionary.h"
#include "platform/core/Math.h"

namespace {

using Dictionary = Tessel::Common::SeriarizableDictionary<std::string, int>;

Dictionary Abc() {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    return dictionary;
}

// Reads the list directly, so the result has the stored order and not the reverse order of
// ForEach.
std::vector<std::string> Keys(const Dictionary& dictionary) {
    std::vector<std::string> keys;
    for (const auto& element : dictionary.elementList) keys.push_back(element->key);
    return keys;
}

TEST(SeriarizableDictionary, AddKeepsTheFirstValueOfAKey) {
    Dictionary dictionary = Abc();
    // Both forms of Add return false for a key that is present and leave its value alone.
    EXPECT_FALSE(dictionary.Add("b", 20));
    EXPECT_FALSE(dictionary.Add(std::make_shared<Dictionary::Element>("c", 30)));
    EXPECT_EQ(dictionary.GetElement("b")->value, 2);
    EXPECT_EQ(dictionary.Count(), 3);
    auto element = std::make_shared<Dictionary::Element>("d", 4);
    EXPECT_TRUE(dictionary.Add(element));
    EXPECT_EQ(dictionary.GetElement("d"), element);  // the element itself, not a copy
}

TEST(SeriarizableDictionary, SetElementChangesOnlyExistingKeys) {
    Dictionary dictionary = Abc();
    dictionary.SetElement("a", 10);
    dictionary.SetElement("z", 26);
    EXPECT_EQ(dictionary.GetElement("a")->value, 10);
    EXPECT_EQ(dictionary.GetElement("z"), nullptr);
    EXPECT_EQ(dictionary.Count(), 3);
}

TEST(SeriarizableDictionary, ElementsAreSharedWithCallers) {
    Dictionary dictionary = Abc();
    dictionary.GetElement("c")->value = 33;
    EXPECT_EQ(dictionary.GetFromIndex(2)->value, 33);
}

TEST(SeriarizableDictionary, CopiesDoNotShareElements) {
    const Dictionary original = Abc();
    // The copy has to clone the elements. If it copied only the shared pointers, the write below
    // would show up in the original.
    Dictionary copy = original;
    copy.GetElement("a")->value = 100;
    EXPECT_EQ(original.GetElement("a")->value, 1);
}

TEST(SeriarizableDictionary, LookupsByIndexKeyAndValue) {
    const Dictionary dictionary = Abc();
    EXPECT_EQ(dictionary.GetFromIndex(0)->key, "a");
    EXPECT_EQ(dictionary.GetFromIndex(2)->key, "c");
    EXPECT_EQ(dictionary.GetFromIndex(-1), nullptr);
    EXPECT_EQ(dictionary.GetFromIndex(3), nullptr);
    // With string keys, an int argument picks the lookup by value. It finds b, which holds 2, and
    // not c, which stands at index 2.
    EXPECT_EQ(dictionary.GetElement(2)->key, "b");
    EXPECT_EQ(dictionary.GetElement(7), nullptr);
}

TEST(SeriarizableDictionary, RemoveKeyRemovesTheFirstMatchOnly) {
    Dictionary dictionary = Abc();
    // Add would refuse a second a, so it goes straight into the list. Once the first is removed, a
    // lookup finds this one with its 9.
    dictionary.elementList.push_back(
        std::make_shared<Dictionary::Element>("a", 9));  // as a document may hold
    EXPECT_TRUE(dictionary.RemoveKey("a"));
    EXPECT_EQ(Keys(dictionary), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(dictionary.GetElement("a")->value, 9);
    EXPECT_FALSE(dictionary.RemoveKey("x"));
}

TEST(SeriarizableDictionary, ForEachVisitsLastToFirstAndAllowsRemovingTheVisitedElement) {
    Dictionary dictionary = Abc();
    std::vector<std::string> visited;
    dictionary.ForEach([&](const Dictionary::ElementPtr& element) {
        visited.push_back(element->key);
        // Removing the visited element shifts only those behind it, which have had their turn, so
        // none is skipped.
        dictionary.RemoveKey(element->key);
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(dictionary.Count(), 0);
}

TEST(SeriarizableDictionary, ForEachSurvivesACallbackThatRemovesOthers) {
    Dictionary dictionary = Abc();
    std::vector<std::string> visited;
    dictionary.ForEach([&](const Dictionary::ElementPtr& element) {
        visited.push_back(element->key);
        // The list is empty after the first call, so the walk must end there and not reach for b
        // and a.
        dictionary.elementList.clear();
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"c"}));
}

TEST(SeriarizableDictionary, FindAllElementReturnsMatchesInReverseOrder) {
    Dictionary dictionary = Abc();
    dictionary.Add("d", 4);
    // The odd values are 1 and 3; the search runs from the end, so c comes before a.
    const auto odd =
        dictionary.FindAllElement([](const Dictionary::ElementPtr& e) { return e->value % 2 == 1; });
    ASSERT_EQ(odd.size(), 2U);
    EXPECT_EQ(odd[0]->key, "c");
    EXPECT_EQ(odd[1]->key, "a");
}

TEST(SeriarizableDictionary, CellKeysCompareByComponents) {
    Tessel::Common::SeriarizableDictionary<platform::Vec3i, bool> tiles;
    EXPECT_TRUE(tiles.Add(platform::Vec3i(1, 0, -1), true));
    // The same cell again is refused and keeps its true, while the cell with the signs swapped
    // below counts as a different key.
    EXPECT_FALSE(tiles.Add(platform::Vec3i(1, 0, -1), false));
    EXPECT_TRUE(tiles.Add(platform::Vec3i(-1, 0, 1), false));
    EXPECT_TRUE(tiles.GetElement(platform::Vec3i(1, 0, -1))->value);
    EXPECT_EQ(tiles.GetElement(platform::Vec3i(0, 0, 0)), nullptr);
}

}  // namespace
