#pragma once

#include <optional>
#include <string>

namespace ottra::windows {

/// Holds the map's coin and pearl counters above a popup, or keeps them below it, and may make the coin counter's add
/// button inert, for as long as the popup needs; each only while that counter exists. The lockers go with this object,
/// or earlier by `Release`.
class CounterLockers {
public:
    struct Options {
        std::optional<bool> coinsMoveUp;  ///< None leaves the coin counter alone.
        bool lockCoinsClick = false;
        std::optional<bool> pearlsMoveUp;  ///< None leaves the pearl counter alone.
    };

    CounterLockers(std::string key, Options options);
    CounterLockers(const CounterLockers&) = delete;
    CounterLockers& operator=(const CounterLockers&) = delete;
    ~CounterLockers() { Release(); }

    /// Pops what this object pushed; only the first call counts.
    void Release();

private:
    std::string _key;
    Options _options;
    bool _isHeld = true;
};

}  // namespace ottra::windows
