/*
 * Holds the two tables through which names reach code: commands with the functions that run them,
 * and the parts of the game's state that can be reported or tested. Both are handed out as
 * read-only spans, so a new command or member needs only its function and a row here.
 */
#include "drive/Commands.h"

#include "drive/CutSceneCommands.h"
#include "drive/GameLook.h"
#include "drive/InputCommands.h"
#include "drive/LoadCommand.h"
#include "drive/Look.h"
#include "drive/Monkey.h"
#include "drive/PlayLevel.h"
#include "drive/PlayTo.h"
#include "drive/PopupCommand.h"
#include "drive/Progress.h"
#include "drive/RestartCommand.h"
#include "drive/RunCommands.h"
#include "drive/TableCommands.h"
#include "drive/TutorialLook.h"

namespace ottra::drive {
namespace {

// The second column is help text and is not checked against the function. Each function reads its
// own arguments, so a change to what it accepts must be repeated here by hand.
constexpr Command COMMANDS[] = {
    {"frames", "N", Frames},
    {"wait", "NAME | scene NAME", Wait},
    {"skip", "SECONDS", Skip},
    {"show", "LAYOUT [PARENT]", Show},
    {"cutscene", "NAME [top] [share] | end", CutScene},
    {"shot", "FILE", Shot},
    {"stats", "", Stats},

    {"tap", "NAME | X Y", Tap},
    {"drag", "X Y X Y", Drag},
    {"scroll", "NOTCHES", Scroll},
    {"key", "NAME", Key},
    {"type", "TEXT", Type},
    {"resize", "W H", Resize},
    {"focus", "on | off", Focus},
    {"monkey", "N", Monkey},
    {"play-level", "[checked]", PlayLevel},
    {"turn", "[draw] [undo]", Turn},
    {"settle", "", Settle},
    {"play-to", "N [report]", PlayTo},
    {"popup", "NAME", Popup},
    {"load", "SCENE", Load},
    {"restart", "", Restart},
    {"progress", "LEVEL [pearls N]", Progress},

    {"look", "", Look},
    {"expect", "KEY VALUE", Expect},
};

constexpr LookMember LOOK_MEMBERS[] = {
    {"scene", LookAtScene},   {"windows", LookAtWindows}, {"locks", LookAtLocks},   {"buttons", LookAtButtons},
    {"texts", LookAtTexts},   {"cards", LookAtCards},     {"level", LookAtLevel},   {"gold", LookAtGold},
    {"pearls", LookAtPearls}, {"strays", LookAtStrays},   {"passes", LookAtPasses}, {"lessons", LookAtLessons},
};

}  // namespace

// The array is a constant at namespace scope, so the span stays valid for the whole run.
std::span<const Command> AllCommands() {
    return COMMANDS;
}

std::span<const LookMember> AllLookMembers() {
    return LOOK_MEMBERS;
}

}  // namespace ottra::drive
