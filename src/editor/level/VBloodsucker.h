#pragma once

#include <string>

#include "editor/level/Document.h"
#include "engine/scene/Component.h"

namespace ottra {
class TextInput;
}

namespace ottra::editor::level {

/// The editor of one attachment of the selected card, found by its position in the card's list. A change puts a new
/// attachment with the typed value in the old one's place.
class VBloodsucker : public Component {
public:
    static void Describe(Schema<VBloodsucker>& schema);

    virtual model::eBloodsucker BloodsuckerType() const = 0;
    /// No card hides the editor.
    void UpdateBloodsucker(CardPtr card, int index);
    void OnClickRemoveBtn();
    /// What the attachment's input reports; the name is the same for every kind.
    virtual void OnValueChangedCount(const std::string& text) = 0;

protected:
    virtual void UpdateView() = 0;
    void UpdateBloodsucker(ottra::level::IBloodsucker bloodsucker);
    const ottra::level::IBloodsucker* Attached() const;

    CardPtr _card;
    int _index = 0;
};

class VBloodsuckerBomb final : public VBloodsucker {
public:
    static void Describe(Schema<VBloodsuckerBomb>& schema);
    model::eBloodsucker BloodsuckerType() const override { return model::eBloodsucker::BOMB; }
    void OnValueChangedCount(const std::string& text) override;

private:
    void UpdateView() override;
    Ref<TextInput> _steps;
};

class VBloodsuckerCatClew final : public VBloodsucker {
public:
    static void Describe(Schema<VBloodsuckerCatClew>& schema);
    model::eBloodsucker BloodsuckerType() const override { return model::eBloodsucker::CAT_CLEW; }
    void OnValueChangedCount(const std::string& text) override;

private:
    void UpdateView() override;
    Ref<TextInput> _catId;
};

/// Leaves carry nothing to edit: only the remove button.
class VBloodsuckerLeaves final : public VBloodsucker {
public:
    static void Describe(Schema<VBloodsuckerLeaves>& schema);
    model::eBloodsucker BloodsuckerType() const override { return model::eBloodsucker::LEAVES; }
    void OnValueChangedCount(const std::string&) override {}

private:
    void UpdateView() override {}
};

}  // namespace ottra::editor::level
