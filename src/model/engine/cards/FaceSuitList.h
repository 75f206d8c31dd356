#pragma once

#include <array>
#include <cstddef>

#include "model/special/Vocabulary.h"

namespace ottra::model {

struct FaceSuit {
    eCardFace face = eCardFace::UNKNOWN;
    eSuit suit = eSuit::UNKNOWN;

    bool operator==(const FaceSuit&) const = default;
};

/// What a card counts as: nothing, one face or either of two. It never allocates, since the deal asks all the time.
class FaceSuitList {
public:
    FaceSuitList() = default;
    FaceSuitList(FaceSuit only) : _pairs{only}, _size(1) {}
    FaceSuitList(FaceSuit first, FaceSuit second) : _pairs{first, second}, _size(2) {}

    const FaceSuit* begin() const { return _pairs.data(); }
    const FaceSuit* end() const { return _pairs.data() + _size; }
    const FaceSuit& operator[](size_t index) const { return _pairs[index]; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    bool operator==(const FaceSuitList&) const = default;

private:
    std::array<FaceSuit, 2> _pairs;
    size_t _size = 0;
};

}  // namespace ottra::model
