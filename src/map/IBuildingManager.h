#pragma once

namespace ottra::map {

/// Closes the current chapter once its buildings stand.
class IBuildingManager {
public:
    virtual ~IBuildingManager() = default;
    /// Offers what is missing, or begins the move to the next chapter; does nothing without a current chapter.
    virtual void TryToOpenNextChapter() = 0;
};

}  // namespace ottra::map
