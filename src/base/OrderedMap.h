#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ottra {

/// A small map that keeps its entries in the order in which they were added. Look-ups are linear, and adding or
/// removing an entry invalidates pointers to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Takes entries whose keys are known to differ, without the cost of comparing them.
    static OrderedMap FromDistinct(std::vector<Entry> entries) {
        OrderedMap map;
        map._entries = std::move(entries);
        return map;
    }

    /// Null when the key is absent.
    const Value* Find(const auto& key) const {
        const auto found = std::ranges::find_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
        return found != _entries.end() ? &found->second : nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Throws when the key is absent.
    const Value& At(const auto& key) const {
        const Value* value = Find(key);
        if (value == nullptr) {
            throw std::out_of_range("OrderedMap: the key is absent");
        }
        return *value;
    }
    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// Throws when the key is there already.
    Value& Add(Key key, Value value) {
        if (Contains(key)) {
            throw std::invalid_argument("OrderedMap: the key was added before");
        }
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Replaces the key's value where it stands, or adds it.
    Value& Set(Key key, Value value) {
        Value* existing = Find(key);
        return existing != nullptr ? (*existing = std::move(value)) : Add(std::move(key), std::move(value));
    }

    /// The key's value, added as a default one if it is absent.
    Value& operator[](const Key& key) {
        Value* existing = Find(key);
        return existing != nullptr ? *existing : Add(key, Value());
    }

    /// Tells whether the key was there.
    bool Remove(const auto& key) {
        const auto found = std::ranges::find_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
        if (found == _entries.end()) {
            return false;
        }
        _entries.erase(found);
        return true;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace ottra
