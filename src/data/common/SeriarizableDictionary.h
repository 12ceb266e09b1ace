// SeriarizableDictionary<K, V> - an insertion-ordered list of key/value
// elements that the save document can store ("elementList").
//
// Lookups are linear and the first match wins; keys compare with ==. Elements
// are shared: an element taken from GetElement and changed changes the
// dictionary. Copying a dictionary copies its elements (a copied save record
// does not alias the original). Only its own operations keep keys unique.
// ForEach and FindAllElement walk from the last element to the first, so a
// ForEach callback may remove the element it receives. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tessel::Common {

template <class T1, class T2>
class SeriarizableDictionaryElement {
public:
    SeriarizableDictionaryElement(T1 key, T2 value) : key(std::move(key)), value(std::move(value)) {}
    T1 key;
    T2 value;
};

template <class T1, class T2>
class SeriarizableDictionary {
public:
    using Element = SeriarizableDictionaryElement<T1, T2>;
    using ElementPtr = std::shared_ptr<Element>;

    std::vector<ElementPtr> elementList;

    SeriarizableDictionary() = default;
    SeriarizableDictionary(const SeriarizableDictionary& other) { CopyFrom(other); }
    SeriarizableDictionary& operator=(const SeriarizableDictionary& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    SeriarizableDictionary(SeriarizableDictionary&&) noexcept = default;
    SeriarizableDictionary& operator=(SeriarizableDictionary&&) noexcept = default;
    ~SeriarizableDictionary() = default;

    // Appends the element itself; false (and nothing changes) when its key is present.
    bool Add(ElementPtr item) {
        if (!item || GetElement(item->key)) return false;
        elementList.push_back(std::move(item));
        return true;
    }
    bool Add(T1 key, T2 value) {
        if (GetElement(key)) return false;
        elementList.push_back(std::make_shared<Element>(std::move(key), std::move(value)));
        return true;
    }
    bool RemoveKey(const T1& key) {
        for (auto it = elementList.begin(); it != elementList.end(); ++it) {
            if ((*it)->key == key) {
                elementList.erase(it);
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] ElementPtr GetFromIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= elementList.size()) return nullptr;
        return elementList[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] ElementPtr GetElement(const T1& key) const {
        for (const ElementPtr& element : elementList) {
            if (element->key == key) return element;
        }
        return nullptr;
    }
    // The first element holding value (only where keys and values differ in type).
    [[nodiscard]] ElementPtr GetElement(const T2& value) const requires(!std::is_same_v<T1, T2>) {
        for (const ElementPtr& element : elementList) {
            if (element->value == value) return element;
        }
        return nullptr;
    }
    // Sets the value of an existing key; a missing key adds nothing.
    void SetElement(const T1& key, T2 value) {
        if (const ElementPtr element = GetElement(key)) element->value = std::move(value);
    }
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(elementList.size()); }

    template <class Callback>
    void ForEach(Callback&& callback) {
        for (std::size_t i = elementList.size(); i-- > 0;) {
            if (i >= elementList.size()) continue;      // the callback removed more than its own element
            const ElementPtr element = elementList[i];  // kept alive while the callback runs
            callback(element);
        }
    }
    template <class Check>
    [[nodiscard]] std::vector<ElementPtr> FindAllElement(Check&& checkCallback) const {
        std::vector<ElementPtr> found;
        for (std::size_t i = elementList.size(); i-- > 0;) {
            if (checkCallback(elementList[i])) found.push_back(elementList[i]);
        }
        return found;
    }

private:
    void CopyFrom(const SeriarizableDictionary& other) {
        std::vector<ElementPtr> copies;
        copies.reserve(other.elementList.size());
        for (const ElementPtr& element : other.elementList) {
            copies.push_back(std::make_shared<Element>(*element));
        }
        elementList = std::move(copies);
    }
};

}  // namespace Tessel::Common
