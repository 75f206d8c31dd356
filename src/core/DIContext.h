#pragma once

#include <memory>
#include <utility>

#include "core/DI.h"
#include "engine/scene/Component.h"

namespace ottra {

/// A scene's own services. A subclass binds them in `OnBind`; `DI` finds them from the moment this component wakes
/// until it is destroyed. Put it first in its scene, so that it wakes before those who ask.
class DIContext : public Component {
public:
    /// The bindings go only now, so that all of the scene's destroy hooks still find their services.
    ~DIContext() override { DI::Pop(_container); }

    template <class T>
    Ref<T> TryGet(DI::Id id = nullptr) const {
        return _container.TryGet<T>(id);
    }

protected:
    virtual void OnBind() = 0;

    template <class T>
    void Bind(std::shared_ptr<T> instance, DI::Id id = nullptr) {
        _container.Bind<T>(std::move(instance), id);
    }
    template <class T>
    void Bind(Ref<T> instance, DI::Id id = nullptr) {
        _container.Bind<T>(std::move(instance), id);
    }

private:
    void OnWake() final {
        DI::Push(_container);
        OnBind();
    }

    DIContextContainer _container;
};

using IDIContext = DIContext;

}  // namespace ottra
