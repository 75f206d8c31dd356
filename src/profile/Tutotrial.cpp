/*
 * Names tutorials from `TUTORIAL_1_MECHANIC` up to but not including `_END`; other values fail the
 * check and give "".
 */
#include "profile/Tutotrial.h"

#include "base/Assert.h"

namespace ottra::profile {

std::string TutotrialConvert::ToStr(eTutotrial tutotrial) {
    const bool isLesson = tutotrial >= eTutotrial::TUTORIAL_1_MECHANIC && tutotrial < eTutotrial::_END;
    return Assert::Check(isLesson, "Not found case label {}", tutotrial) ? ToString(tutotrial) : "";
}

}  // namespace ottra::profile
