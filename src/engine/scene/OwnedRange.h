#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace ottra {

/// Walks a list of owned things as `T&`. The list may change meanwhile: the walk goes by position, so it meets what is
/// added and skips an item for each one taken out behind it.
template <class T>
class OwnedRange {
public:
    using List = std::vector<std::unique_ptr<T>>;

    struct Iterator {
        const List* list;
        std::size_t index;

        T& operator*() const { return *(*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size(); }
    };

    explicit OwnedRange(const List& list) : _list(&list) {}

    Iterator begin() const { return {_list, 0}; }
    std::default_sentinel_t end() const { return {}; }
    std::size_t size() const { return _list->size(); }
    bool empty() const { return _list->empty(); }
    /// Throws when there is no such item.
    T& operator[](std::size_t index) const { return *_list->at(index); }

private:
    const List* _list;
};

}  // namespace ottra
