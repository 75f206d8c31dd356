#pragma once

#include <optional>
#include <variant>

#include "backend/messages/MessageFields.h"

namespace ottra::backend {

/// Wraps any of `Messages` into an envelope that names its type, and unwraps it again.
/// Each of them is a `Record` with a member of `TType` as its `ID`.
template <class TType, class... Messages>
class ConnectionFactory {
public:
    using IConnectionObj = std::variant<Messages...>;

    enum class eMsg { ID, MSG };

    static TType TypeOf(const IConnectionObj& message) {
        return std::visit([](const auto& typed) { return typed.ID; }, message);
    }

    static Msg<> Pack(const IConnectionObj& message) {
        Msg<eMsg> envelope;
        envelope.Set(eMsg::ID, TypeOf(message));
        envelope.Set(eMsg::MSG, std::visit([](const auto& typed) { return Serialize(typed); }, message));
        return envelope;
    }

    /// Warns and gives nothing for an unknown type or a malformed body.
    static std::optional<IConnectionObj> Unpack(const Msg<>& packed) {
        const Msg<eMsg> envelope = packed.To<eMsg>();
        const auto type = envelope.template GetEnum<TType>(eMsg::ID);
        if (!Assert::Check(((type == Messages::ID) || ...), "ConnectionObjFactory.UnPack: unknown type {}", type)) {
            return std::nullopt;
        }

        std::optional<IConnectionObj> message;
        if (const std::optional<Msg<>> body = envelope.GetNetMessage(eMsg::MSG)) {
            (ReadIfOfType<Messages>(type, *body, message), ...);
        }
        Assert::Check(message.has_value(), "ConnectionObjFactory.UnPack: malformed {}", type);
        return message;
    }

private:
    template <class Message>
    static void ReadIfOfType(TType type, const Msg<>& body, std::optional<IConnectionObj>& message) {
        if (type == Message::ID) {
            message = Deserialize<Message>(body);
        }
    }
};

}  // namespace ottra::backend
