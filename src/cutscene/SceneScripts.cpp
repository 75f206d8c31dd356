/*
 * Builds the game's fixed table of dialogue scripts and hands it out read-only. Each script holds
 * a pair of numbers, its cast with a float for each portrait, an opening line and the lines that
 * follow. Say, Clear and Join each make one line: Say keeps the default staging, Clear empties the
 * stage first, and Join adds a speaker to those already there. MakeScripts writes the scripts out
 * in order from 1-1 to 14-2, and SceneScript::All keeps the result of its single run.
 */
#include "cutscene/CutSceneScript.h"

namespace ottra {
namespace {

using Keys = SceneScript::Keys;
using enum SceneScript::eStaging;

// Speakers are plain text, so a script's cast, lines and exclude lists have to spell a name alike;
// going through these constants turns a misspelling into a compile error. In the table below, each
// speaker and each excluded name also stands in its script's cast.
const std::string NEM = "NEM";
const std::string MRS_ORLISH = "MRS_ORLISH";
const std::string MR_ORLISH = "MR_ORLISH";
const std::string OTTRA = "OTTRA";
const std::string TOLVER = "TOLVER";
const std::string MR_HOLCROFT = "MR_HOLCROFT";
// From here on some identifiers are shorter than their text: MIRABEL holds "MIRABEL_HOLCROFT", and
// SIR_EDMER holds "SIR_EDMER_TREVANE".
const std::string MIRABEL = "MIRABEL_HOLCROFT";
const std::string ROSAMEL = "ROSAMEL_TREVANE";
const std::string SIR_EDMER = "SIR_EDMER_TREVANE";
const std::string ISOLDE = "ISOLDE_VORNE";
const std::string MR_MARDELL = "MR_MARDELL";
const std::string MR_SORBECK = "MR_SORBECK";

const std::string DEFAULT = "Default";
const std::string HAPPY = "Happy";
const std::string SAD = "Sad";
const std::string SURPRISED = "Surprised";
const std::string ANGRY = "Angry";

// An ordinary line, which leaves staging, wait and lighting to the defaults of Line. Without a
// third argument nobody is excluded. The list is taken by value, so a named one such as offStage21
// is copied in and can serve many lines.
SceneScript::Line Say(const std::string& speaker, const std::string& emotion, Keys exclude = {}) {
    return {speaker, emotion, std::move(exclude)};
}

/// The stage empties, and `speaker` comes back lit with every portrait not in `exclude` dark.
SceneScript::Line Clear(const std::string& speaker, const std::string& emotion, Keys exclude, float secondWait,
                        bool isToLight) {
    // Values go in by position, so their order has to follow Line's. Script 2-1 passes false for
    // isToLight on each of its five changes, while 5-1 and 11-2 pass true.
    return {speaker, emotion, std::move(exclude), CLEAR, secondWait, isToLight};
}

/// `speaker` comes in lit; the portraits in `exclude` stay where they are.
SceneScript::Line Join(const std::string& speaker, const std::string& emotion, Keys exclude) {
    // The list means the reverse of what it means to Clear: it names those already on stage, not
    // those kept off it. The wait is fixed at 0 and the lighting at true.
    return {speaker, emotion, std::move(exclude), JOIN, 0, true};
}

// Nothing here tracks who is on stage from one line to the next. Each line states its own exclude
// list, so a portrait that is off stage has to be excluded again on each line until it appears.
std::vector<SceneScript> MakeScripts() {
    // For script 2-1, whose cast gives NEM and OTTRA the same number, -542, and whose lines never
    // show both. Lines by MR_HOLCROFT or TOLVER exclude the two with this list. When OTTRA speaks,
    // the line excludes MR_HOLCROFT, TOLVER and NEM instead, which leaves OTTRA alone out of a
    // cast of four.
    const Keys offStage21{NEM, OTTRA};
    // Script 5-1 changes its list halfway. The opening and the first four lines use this one, so
    // only NEM and ROSAMEL are present.
    const Keys notYet51{SIR_EDMER, TOLVER};
    // Takes over from notYet51 at the Clear that brings in SIR_EDMER. TOLVER is no longer excluded
    // there, and so comes back dark beside NEM on that same line, three lines before speaking.
    const Keys gone51{ROSAMEL};
    // Script 11-2 gives NEM and TOLVER the same number, -460, and they take turns opposite
    // MR_SORBECK. This list covers NEM's turns; the Clear for TOLVER and the one reply after it
    // exclude NEM instead, and the next Clear swaps them back.
    const Keys apart112{TOLVER};
    // A repeated line is an entry of its own: 1-2 has MR_ORLISH with SAD twice in a row, and
    // merging the two would leave seven lines instead of eight. Script 14-2 shows Join at work:
    // NEM is excluded from the opening and three lines, comes in on the fourth, and from the fifth
    // on nobody is excluded.
    return {
        {1,
         1,
         {{MR_ORLISH, 500}, {MRS_ORLISH, -466}},
         Say(MRS_ORLISH, HAPPY),
         {Say(MRS_ORLISH, HAPPY), Say(MR_ORLISH, DEFAULT), Say(MRS_ORLISH, ANGRY), Say(MR_ORLISH, DEFAULT),
          Say(MRS_ORLISH, SURPRISED), Say(MR_ORLISH, DEFAULT), Say(MRS_ORLISH, ANGRY), Say(MR_ORLISH, HAPPY)}},
        {1,
         2,
         {{MR_ORLISH, 255.8f}, {MRS_ORLISH, 631.3f}, {NEM, -450.2f}},
         Say(NEM, HAPPY),
         {Say(MR_ORLISH, HAPPY), Say(MRS_ORLISH, ANGRY), Say(NEM, DEFAULT), Say(MRS_ORLISH, SAD), Say(MR_ORLISH, SAD),
          Say(MR_ORLISH, SAD), Say(MRS_ORLISH, SURPRISED), Say(MRS_ORLISH, HAPPY)}},
        {2,
         1,
         {{MR_HOLCROFT, -455.91f}, {TOLVER, 485}, {NEM, -542}, {OTTRA, -542}},
         Say(MR_HOLCROFT, SURPRISED, offStage21),
         {Say(TOLVER, ANGRY, offStage21), Say(MR_HOLCROFT, SURPRISED, offStage21), Say(TOLVER, ANGRY, offStage21),
          Clear(OTTRA, DEFAULT, {MR_HOLCROFT, TOLVER, NEM}, 0.5f, false),
          Clear(MR_HOLCROFT, DEFAULT, offStage21, 0.5f, false),
          Clear(NEM, SURPRISED, {MR_HOLCROFT, TOLVER, OTTRA}, 0.5f, false),
          Clear(TOLVER, DEFAULT, offStage21, 0.4f, false),
          Clear(NEM, SURPRISED, {MR_HOLCROFT, TOLVER, OTTRA}, 0.5f, false)}},
        {2,
         2,
         {{MR_ORLISH, 500}, {MRS_ORLISH, -446}},
         Say(MRS_ORLISH, HAPPY),
         {Say(MRS_ORLISH, HAPPY), Say(MRS_ORLISH, HAPPY), Say(MR_ORLISH, DEFAULT), Say(MRS_ORLISH, ANGRY),
          Say(MRS_ORLISH, ANGRY), Say(MR_ORLISH, SURPRISED)}},
        {3,
         1,
         {{OTTRA, 489}, {NEM, -446}},
         Say(NEM, DEFAULT),
         {Say(OTTRA, HAPPY), Say(NEM, HAPPY), Say(OTTRA, HAPPY), Say(NEM, HAPPY), Say(NEM, HAPPY)}},
        {3,
         2,
         {{OTTRA, 489}, {NEM, -446}},
         Say(NEM, HAPPY),
         {Say(OTTRA, SURPRISED), Say(NEM, HAPPY), Say(OTTRA, DEFAULT), Say(NEM, DEFAULT), Say(NEM, HAPPY),
          Say(NEM, SURPRISED), Say(OTTRA, HAPPY), Say(NEM, DEFAULT)}},
        {4,
         1,
         {{MRS_ORLISH, -446}, {ROSAMEL, 489}},
         Say(MRS_ORLISH, HAPPY),
         {Say(ROSAMEL, HAPPY), Say(MRS_ORLISH, HAPPY), Say(ROSAMEL, DEFAULT), Say(MRS_ORLISH, HAPPY), Say(ROSAMEL, SAD),
          Say(MRS_ORLISH, ANGRY)}},
        {4,
         2,
         {{MRS_ORLISH, 658}, {ROSAMEL, 402.7f}, {OTTRA, -631.76f}, {NEM, -277.4f}},
         Say(OTTRA, DEFAULT),
         {Say(MRS_ORLISH, ANGRY), Say(ROSAMEL, SAD), Say(ROSAMEL, DEFAULT), Say(ROSAMEL, DEFAULT), Say(NEM, ANGRY),
          Say(ROSAMEL, ANGRY)}},
        {5,
         1,
         {{NEM, -460}, {SIR_EDMER, 405}, {ROSAMEL, 483.7f}, {TOLVER, 715}},
         Say(NEM, DEFAULT, notYet51),
         {Say(ROSAMEL, DEFAULT, notYet51), Say(ROSAMEL, DEFAULT, notYet51), Say(NEM, ANGRY, notYet51),
          Say(ROSAMEL, SURPRISED, notYet51), Clear(SIR_EDMER, SURPRISED, gone51, 0.4f, true),
          Say(SIR_EDMER, HAPPY, gone51), Say(NEM, ANGRY, gone51), Say(TOLVER, DEFAULT, gone51),
          Say(NEM, DEFAULT, gone51)}},
        {5,
         2,
         {{MIRABEL, -480}, {TOLVER, 485}},
         Say(TOLVER, DEFAULT),
         {Say(MIRABEL, ANGRY), Say(TOLVER, DEFAULT), Say(TOLVER, HAPPY), Say(MIRABEL, SURPRISED), Say(TOLVER, DEFAULT),
          Say(MIRABEL, SURPRISED), Say(TOLVER, ANGRY), Say(MIRABEL, ANGRY), Say(TOLVER, ANGRY)}},
        {6,
         1,
         {{OTTRA, -450}, {MRS_ORLISH, 450}},
         Say(OTTRA, HAPPY),
         {Say(OTTRA, DEFAULT), Say(MRS_ORLISH, SAD), Say(OTTRA, DEFAULT), Say(MRS_ORLISH, DEFAULT), Say(OTTRA, SAD),
          Say(MRS_ORLISH, DEFAULT), Say(OTTRA, SURPRISED)}},
        {6,
         2,
         {{MR_ORLISH, -475}, {NEM, -147}, {MRS_ORLISH, 450}},
         Say(NEM, SURPRISED),
         {Say(NEM, SAD), Say(NEM, DEFAULT), Say(MR_ORLISH, ANGRY), Say(MRS_ORLISH, SURPRISED), Say(NEM, DEFAULT),
          Say(MRS_ORLISH, SURPRISED), Say(NEM, ANGRY)}},
        {7,
         1,
         {{ISOLDE, -669}, {MIRABEL, -285}, {TOLVER, 350}, {MR_HOLCROFT, 675}},
         Say(MIRABEL, ANGRY),
         {Say(ISOLDE, ANGRY), Say(MIRABEL, ANGRY), Say(ISOLDE, ANGRY), Say(MR_HOLCROFT, SURPRISED), Say(MIRABEL, ANGRY),
          Say(TOLVER, DEFAULT)}},
        {7,
         2,
         {{MIRABEL, -650}, {NEM, -300}, {TOLVER, 360}, {MR_HOLCROFT, 670}},
         Say(MR_HOLCROFT, SURPRISED),
         {Say(MR_HOLCROFT, HAPPY), Say(TOLVER, DEFAULT), Say(TOLVER, ANGRY), Say(NEM, DEFAULT), Say(MIRABEL, DEFAULT),
          Say(TOLVER, DEFAULT), Say(NEM, HAPPY)}},
        {8,
         1,
         {{MRS_ORLISH, -500}, {MIRABEL, 350}, {MR_HOLCROFT, 665}},
         Say(MR_HOLCROFT, SAD),
         {Say(MRS_ORLISH, SAD), Say(MR_HOLCROFT, SURPRISED), Say(MIRABEL, DEFAULT), Say(MRS_ORLISH, HAPPY),
          Say(MRS_ORLISH, DEFAULT), Say(MR_HOLCROFT, DEFAULT), Say(MRS_ORLISH, SURPRISED), Say(MR_HOLCROFT, HAPPY)}},
        {8,
         2,
         {{MRS_ORLISH, -660}, {NEM, -300}, {TOLVER, 345}, {MR_HOLCROFT, 665}},
         Say(NEM, DEFAULT),
         {Say(MR_HOLCROFT, HAPPY), Say(MRS_ORLISH, DEFAULT), Say(MR_HOLCROFT, SURPRISED), Say(MRS_ORLISH, HAPPY),
          Say(NEM, DEFAULT), Say(TOLVER, DEFAULT), Say(NEM, HAPPY), Say(TOLVER, SURPRISED)}},
        {9,
         1,
         {{NEM, -645}, {MIRABEL, -315}, {TOLVER, 460}},
         Say(MIRABEL, HAPPY),
         {Say(TOLVER, DEFAULT), Say(MIRABEL, HAPPY), Say(TOLVER, DEFAULT), Say(MIRABEL, HAPPY), Say(TOLVER, DEFAULT),
          Say(MIRABEL, ANGRY), Say(TOLVER, DEFAULT), Say(NEM, DEFAULT), Say(TOLVER, SURPRISED)}},
        {9, 2, {{NEM, -445}, {TOLVER, 475}}, Say(NEM, DEFAULT), {Say(NEM, DEFAULT), Say(TOLVER, DEFAULT)}},
        {10,
         1,
         {{MRS_ORLISH, -460}, {MR_ORLISH, 440}},
         Say(MR_ORLISH, DEFAULT),
         {Say(MR_ORLISH, DEFAULT), Say(MRS_ORLISH, SAD), Say(MR_ORLISH, DEFAULT), Say(MR_ORLISH, DEFAULT)}},
        {10,
         2,
         {{MRS_ORLISH, -460}, {MR_MARDELL, 445}},
         Say(MR_MARDELL, HAPPY),
         {Say(MR_MARDELL, HAPPY), Say(MRS_ORLISH, SAD), Say(MR_MARDELL, DEFAULT), Say(MRS_ORLISH, SAD),
          Say(MR_MARDELL, DEFAULT), Say(MR_MARDELL, HAPPY)}},
        {11,
         1,
         {{MRS_ORLISH, -460}, {MR_MARDELL, 445}},
         Say(MR_MARDELL, HAPPY),
         {Say(MR_MARDELL, HAPPY), Say(MRS_ORLISH, HAPPY), Say(MR_MARDELL, DEFAULT), Say(MRS_ORLISH, HAPPY)}},
        {11,
         2,
         {{NEM, -460}, {TOLVER, -460}, {MR_SORBECK, 445}},
         Say(MR_SORBECK, HAPPY, apart112),
         {Say(NEM, DEFAULT, apart112), Say(MR_SORBECK, HAPPY, apart112), Clear(TOLVER, ANGRY, {NEM}, 0.4f, true),
          Say(MR_SORBECK, SURPRISED, {NEM}), Clear(NEM, SURPRISED, apart112, 0.4f, true),
          Say(MR_SORBECK, DEFAULT, apart112), Say(NEM, ANGRY, apart112), Say(MR_SORBECK, SAD, apart112),
          Say(MR_SORBECK, ANGRY, apart112), Say(NEM, ANGRY, apart112), Say(NEM, ANGRY, apart112)}},
        {12,
         1,
         {{NEM, -460}, {OTTRA, 445}},
         Say(OTTRA, SAD),
         {Say(OTTRA, SAD), Say(OTTRA, SURPRISED), Say(NEM, ANGRY), Say(NEM, ANGRY), Say(OTTRA, SAD), Say(NEM, ANGRY)}},
        {12,
         2,
         {{NEM, -460}, {MR_MARDELL, 450}},
         Say(NEM, DEFAULT),
         {Say(NEM, DEFAULT), Say(MR_MARDELL, DEFAULT), Say(MR_MARDELL, DEFAULT), Say(MR_MARDELL, HAPPY),
          Say(NEM, SURPRISED)}},
        {13,
         1,
         {{NEM, -460}, {TOLVER, 478}},
         Say(NEM, ANGRY),
         {Say(TOLVER, DEFAULT), Say(NEM, DEFAULT), Say(TOLVER, DEFAULT), Say(NEM, DEFAULT), Say(TOLVER, DEFAULT),
          Say(TOLVER, DEFAULT), Say(NEM, SURPRISED), Say(TOLVER, ANGRY), Say(NEM, ANGRY)}},
        {13,
         2,
         {{NEM, -460}, {TOLVER, 478}},
         Say(TOLVER, DEFAULT),
         {Say(NEM, SURPRISED), Say(TOLVER, SURPRISED), Say(NEM, DEFAULT), Say(TOLVER, DEFAULT), Say(NEM, DEFAULT),
          Say(TOLVER, DEFAULT), Say(NEM, SURPRISED), Say(TOLVER, DEFAULT), Say(NEM, DEFAULT), Say(TOLVER, DEFAULT),
          Say(NEM, DEFAULT)}},
        {14,
         1,
         {{NEM, -460}, {MR_MARDELL, 445}},
         Say(MR_MARDELL, HAPPY),
         {Say(MR_MARDELL, HAPPY), Say(MR_MARDELL, HAPPY), Say(MR_MARDELL, DEFAULT), Say(MR_MARDELL, DEFAULT),
          Say(MR_MARDELL, DEFAULT), Say(NEM, SURPRISED), Say(NEM, DEFAULT)}},
        {14,
         2,
         {{MRS_ORLISH, -455}, {MR_ORLISH, 445}, {NEM, -150}},
         Say(MRS_ORLISH, ANGRY, {NEM}),
         {Say(MR_ORLISH, SURPRISED, {NEM}), Say(MRS_ORLISH, ANGRY, {NEM}), Say(MR_ORLISH, DEFAULT, {NEM}),
          Join(NEM, DEFAULT, {MR_ORLISH, MRS_ORLISH}), Say(MR_ORLISH, DEFAULT), Say(NEM, ANGRY),
          Say(MR_ORLISH, DEFAULT), Say(MRS_ORLISH, ANGRY), Say(MR_ORLISH, DEFAULT), Say(NEM, HAPPY),
          Say(MRS_ORLISH, SURPRISED)}},
    };
}

}  // namespace

const std::vector<SceneScript>& SceneScript::All() {
    // Built on the first call, and only once even if several threads call together; references
    // into it last until static objects are destroyed at exit. The names and emotions above are
    // static strings too, so the first call has to come after they are set up, not from another
    // file's static initialiser.
    static const std::vector<SceneScript> SCRIPTS = MakeScripts();
    return SCRIPTS;
}

}  // namespace ottra
