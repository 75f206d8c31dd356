#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "conf/areas/Museum.h"
#include "museum/MuseumManager.h"

namespace ottra::museum {

/// What every grant of an exhibit shares. It is made with the exhibit's row and keeps a copy of it, which the
/// configuration's lifetime bounds: an effect is applied in the transaction in which its view was made.
class MuseumManager::MuseumItemEffect : public IMuseumItemEffect {
public:
    explicit MuseumItemEffect(const conf::IConfMuseumItem& item) : _item(item) {}

    void Apply(const IProfileWritable& profile) final { DoApply(profile); }
    std::string Description() const final { return GetDescription(); }

protected:
    virtual void DoApply(const IProfileWritable& profile) = 0;
    virtual std::string GetDescription() const = 0;

    conf::IConfMuseumItem _item;
};

/// Makes the effect of a code of the column "effect2_type", or of the two codes that the museum adds by itself.
class MuseumManager::EffectFactory {
public:
    /// Null for a code that no effect has.
    static std::shared_ptr<IMuseumItemEffect> GetEffectById(std::string_view code, const conf::IConfMuseumItem& item);
    static bool TryGetEffectById(std::string_view code, const conf::IConfMuseumItem& item,
                                 std::shared_ptr<IMuseumItemEffect>& effect);
};

}  // namespace ottra::museum
