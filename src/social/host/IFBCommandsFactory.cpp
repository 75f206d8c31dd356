/*
 * Fallbacks for the operations that belong to one network. Each takes its arguments unused, fails
 * an `Assert::Check` with a text and returns null, so a factory without the operation needs no
 * code of its own for it.
 */
#include "social/host/IFBCommandsFactory.h"

#include "base/Assert.h"

namespace ottra::social {

// The id lists here come from a first request that names the friends; a network that describes
// them in a single answer has no use for this step.
RequestPtr IFBCommandsFactory::CreateGetFriendsInGameRequest_OK(IdList /*ids*/, dGetFriendsInfo /*clbk*/) {
    Assert::Check(false, "CreateGetFriendsInGameRequest_OK");
    return nullptr;
}

RequestPtr IFBCommandsFactory::CreateGetFriendsInGameSmallAvatarsRequest_OK(IdList /*ids*/,
                                                                            dFriendsSmallAvatars /*clbk*/) {
    Assert::Check(false, "CreateGetFriendsInGameSmallAvatarsRequest_OK");
    return nullptr;
}

RequestPtr IFBCommandsFactory::CreateGetFriendsNotInGameRequest_OK(IdList /*ids*/, dGetFriendsInfo /*clbk*/) {
    Assert::Check(false, "CreateGetFriendsNotInGameRequest_OK");
    return nullptr;
}

// The three payment fallbacks share one text, so the text alone doesn't tell which was called.
RequestPtr IFBCommandsFactory::CreatePayRequest_FB(dPay /*clbk*/, std::string /*purchaseUrl*/, int /*tag*/) {
    Assert::Check(false, "NOT_USE");
    return nullptr;
}

RequestPtr IFBCommandsFactory::CreatePayRequest_OK(dPay /*clbk*/, std::string /*name*/, std::string /*description*/,
                                                   std::string /*code*/, int /*price_ok*/) {
    Assert::Check(false, "NOT_USE");
    return nullptr;
}

RequestPtr IFBCommandsFactory::CreatePaySubscribeRequest_OK(dPay /*clbk*/, std::string /*code*/, int /*price_ok*/) {
    Assert::Check(false, "NOT_USE");
    return nullptr;
}

}  // namespace ottra::social
