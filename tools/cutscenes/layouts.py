"""Writes the layouts of the cut scenes, data/layouts/cutscenes/, from the one template below: a scene for each
chapter's opening and closing, and a portrait for each character.

    python3 tools/cutscenes/layouts.py

Run it again after changing a cast, a place or the template; the files it writes are not to be edited by hand.
"""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TARGET = ROOT / "data" / "layouts" / "cutscenes"
HEADER = "<!-- Written by tools/cutscenes/layouts.py; change that script, not this file. -->\n"

# Portrait pictures: data/art/story/portraits.svg.py. A face sprite is centred FACE_Y above the portrait's foot.
PORTRAIT_SIZE = (880, 1120)
FACE_Y = 726.25
FACE_SIZE = 450
FACES = {
    "NEM": "Happy Sad Surprised Angry", "MRS_ORLISH": "Happy Sad Surprised Angry",
    "MR_ORLISH": "Happy Sad Surprised Angry", "OTTRA": "Happy Sad Surprised", "TOLVER": "Happy Surprised Angry",
    "MR_HOLCROFT": "Happy Sad Surprised", "MIRABEL_HOLCROFT": "Happy Surprised Angry",
    "ROSAMEL_TREVANE": "Happy Sad Surprised Angry", "SIR_EDMER_TREVANE": "Happy Surprised", "ISOLDE_VORNE": "Angry",
    "MR_MARDELL": "Happy", "MR_SORBECK": "Happy Sad Surprised Angry",
}

# Each scene's cast in the order of its script, with each speaker's name plate x in the dialog box. A portrait stands
# below its name plate, a little further out, and faces the middle of the stage.
CASTS = {
    "1_1": "MR_ORLISH 500, MRS_ORLISH -466",
    "1_2": "MR_ORLISH 255.8, MRS_ORLISH 631.3, NEM -450.2",
    "2_1": "MR_HOLCROFT -455.91, TOLVER 485, NEM -542, OTTRA -542",
    "2_2": "MR_ORLISH 500, MRS_ORLISH -446",
    "3_1": "OTTRA 489, NEM -446",
    "3_2": "OTTRA 489, NEM -446",
    "4_1": "MRS_ORLISH -446, ROSAMEL_TREVANE 489",
    "4_2": "MRS_ORLISH 658, ROSAMEL_TREVANE 402.7, OTTRA -631.76, NEM -277.4",
    "5_1": "NEM -460, SIR_EDMER_TREVANE 405, ROSAMEL_TREVANE 483.7, TOLVER 715",
    "5_2": "MIRABEL_HOLCROFT -480, TOLVER 485",
    "6_1": "OTTRA -450, MRS_ORLISH 450",
    "6_2": "MR_ORLISH -475, NEM -147, MRS_ORLISH 450",
    "7_1": "ISOLDE_VORNE -669, MIRABEL_HOLCROFT -285, TOLVER 350, MR_HOLCROFT 675",
    "7_2": "MIRABEL_HOLCROFT -650, NEM -300, TOLVER 360, MR_HOLCROFT 670",
    "8_1": "MRS_ORLISH -500, MIRABEL_HOLCROFT 350, MR_HOLCROFT 665",
    "8_2": "MRS_ORLISH -660, NEM -300, TOLVER 345, MR_HOLCROFT 665",
    "9_1": "NEM -645, MIRABEL_HOLCROFT -315, TOLVER 460",
    "9_2": "NEM -445, TOLVER 475",
    "10_1": "MRS_ORLISH -460, MR_ORLISH 440",
    "10_2": "MRS_ORLISH -460, MR_MARDELL 445",
    "11_1": "MRS_ORLISH -460, MR_MARDELL 445",
    "11_2": "NEM -460, TOLVER -460, MR_SORBECK 445",
    "12_1": "NEM -460, OTTRA 445",
    "12_2": "NEM -460, MR_MARDELL 450",
    "13_1": "NEM -460, TOLVER 478",
    "13_2": "NEM -460, TOLVER 478",
    "14_1": "NEM -460, MR_MARDELL 445",
    "14_2": "MRS_ORLISH -455, MR_ORLISH 445, NEM -150",
}
SPREAD = 1.08        # portrait x for a name plate's x
FURTHEST = 700       # no portrait stands further out
SHOW_DELAY = 0.08    # seconds between the entrances of neighbours in the cast
PICTURE_SCALE = 0.9  # of the portraits' pictures: busts as tall as the room between the bar and the dialog box
STAND_Y = 70         # the portraits' feet above the stage's bottom: the hands and what they hold show above the
                     # dialog box, the faces a third of the way down, and the tallest hat or feather stays clear of
                     # the bar at the top of a 16:9 screen
# Who stands higher than that in a wide window, and by how much: Mrs. Orlish holds her mug so low that her name
# plate would cover it, and her bun leaves room above her.
RAISED = {"MRS_ORLISH": 44}

# A tall screen is 1151 units wide and at least 2046 high: there the portraits stand larger. Two places fill the
# screen as a close two-shot, each bust cut by the screen's side at the outer shoulder, the faces apart and the hands
# well above the name plate. Where more places are filled they stand in two rows: the outermost on either side in
# front, near the screen's side and behind the dialog box; the places between behind them, nearer the middle and
# raised, so that each head shows above the shoulders in front.
TALL_HALF_WIDTH = 575    # of the screen
BUST_HALF_WIDTH = 378 * PICTURE_SCALE  # of the widest bust, at a stage scale of 1
# The portraits' scale in a tall window, for the number of places the stage has; the stage grows to give it.
TALL_PICTURE_SCALES = {1: 1.2, 2: 1.2, 3: 0.92, 4: 0.84}
TALL_PAIR_X = 240        # screen units from the middle to either place of a two-shot
TALL_PAIR_FOOT = 150     # its feet above the screen's bottom: the faded foot of the pictures stays behind the box
TALL_FOOT = 190          # the front row's feet above the screen's bottom, behind the dialog box
TALL_BACK_FOOT = 900     # the back row's feet: above the front row's brows, where the picture has faded out
TALL_BACK_X = {1: 40, 2: 160}  # screen units from the middle to a back place, by the back row's size
TALL_HEIGHT = 3000       # of the stage in a tall window, in screen units: the mask leaves the raised row whole
# How much larger the stage stands, about its foot, in a window as tall as 9:21 than in one of 9:16, and in a wide
# window as square as 4:3 than in one of 16:9: in either the room above it would otherwise be sky alone.
TALLER_GROWTH = 1.15
SQUARE_GROWTH = 1.12
SAME_PLACE = 120         # name plates closer than this share one place on the stage
# Who stands behind where the places between the outermost would leave someone in the back row alone: in 5_1 Rosamel
# speaks with Nem before her grandfather comes, and he comes with Tolver.
TALL_BACK_ROW = {"5_1": ("TOLVER",)}

# Upright, the backdrop keeps the width that a wide table shows, with the landmarks in its wings, and its horizon
# stands behind the faces; the chapter's sky goes on above it and its ground below, as on the table. Its foot stands
# at this share of the screen's height, so that in taller windows the horizon rises with the busts.
TALL_BACKDROP_SCALE = 0.72
TALL_BACKDROP_FOOT = 0.37

SCENE = """{header}<object name="CutScene_{chapter}_{part}" from="kit/Canvas">
  <Canvas order="450"/>
  <CutSceneManager characterManager="@Characters" textTemplate="cutscenes/DialogBox" parentForText="@Texts"
                   blackLineCanvasGroup="@Bars" topBlackLine="@Bars/Top" bottomBlackLine="@Bars/Bottom"/>
  <CutScene_{chapter}_{part}/>
  <!-- Upright, the picture shows its whole width, with the chapter's sky above it and its ground below. The sky's
       foot veils the picture's top edge; the ground, drawn before the picture, starts two units above its foot. -->
  <object name="Backdrop" size="2048 1536" scale="1.36">
    <OrientationContainer><vertical anchor="0.5 {backdrop_foot:g}" pivot="0.5 0" scale="{backdrop_scale:g}"/>
    </OrientationContainer>
    <object name="Floor" anchor="bottom" pivot="0.5 1" at="0 2" size="2048 1300">
      <Image sprite="BackFloor_{chapter:02}" raycastTarget="false"/>
      <OrientationContainer><horizontal active="false"/></OrientationContainer>
    </object>
    <object name="Picture" stretch="both"><Image sprite="Back_{chapter:02}" raycastTarget="false"/></object>
    <object name="Sky" anchor="top" pivot="0.5 1" at="0 1792" size="2048 2048">
      <Image sprite="BackSky_{chapter:02}" raycastTarget="false"/>
      <OrientationContainer><horizontal active="false"/></OrientationContainer>
    </object>
  </object>
  <object name="Shade" stretch="both"><Image color="#1A2440" grey="0.1" raycastTarget="false"/>
    <CanvasGroup alpha="0.22" blocksRaycasts="false"/></object>
  <!-- In a tall window the stage is larger, and each portrait stands at its tall place, closer to the middle. -->
  <object name="Stage" anchor="bottom" pivot="0.5 0" size="2048 1151">
    <OrientationContainer><vertical scale="{tall_scale:g}" size="2048 {tall_height:g}"/></OrientationContainer>
    <!-- The mask hides those who wait off stage, also in windows wider than the stage. Its pivot at the foot keeps
         every place where it is when the stage grows upwards in a tall window. -->
    <object name="Characters" stretch="both" pivot="0.5 0">
      <CutSceneCharacterManager/>
      <ShapeScaler square="{square_growth:g}" taller="{taller_growth:g}"/>
      <RectMask/>
{portraits}    </object>
  </object>
  <object name="Texts" anchor="bottom" at="0 214">
    <OrientationContainer><vertical scale="0.64" at="0 230"/></OrientationContainer>
  </object>
  <object name="Bars" stretch="both">
    <CanvasGroup alpha="0" blocksRaycasts="false"/>
    <object name="Top" anchor="0 1 1 1" pivot="0.5 1" size="0 72"><Image color="#0C111E" raycastTarget="false"/></object>
    <object name="Bottom" anchor="0 0 1 0" pivot="0.5 0" size="0 72"><Image color="#0C111E" raycastTarget="false"/></object>
  </object>
</object>
"""

PORTRAIT_IN_SCENE = """      <object from="cutscenes/portraits/{key}" anchor="bottom" at="{x:g} {y:g}">
        <CutSceneCharacter showDelayTime="{delay:g}" tallPlace="{tall_x:g} {tall_y:g}"/>{mirror}
      </object>
"""

PORTRAIT = """{header}<object name="{key}" size="{width} {height}" pivot="0.5 0">
  <CutSceneCharacter name="{key}" selfImg="@Picture/Body" shadowImg="@Picture/Shadow" emotionImgTemplate="@Picture/Face">
    <emotions>
      <emotion name="Default"/>
{emotions}    </emotions>
  </CutSceneCharacter>
  <object name="Picture" stretch="both" pivot="0.5 0" scale="{scale:g}">
    <!-- A soft shadow down and away from the viewer keeps a darkened portrait standing out from the backdrop. -->
    <object name="Shadow" stretch="both" margin="14 -14 -14 14">
      <Image sprite="Portrait_{key}" color="#1A294273" raycastTarget="false"/>
    </object>
    <object name="Body" stretch="both"><Image sprite="Portrait_{key}" raycastTarget="false"/></object>
    <object name="Face" anchor="bottom" at="0 {face_y:g}" size="{face} {face}" active="false">
      <Image raycastTarget="false"/>
    </object>
  </object>
</object>
"""


def parse_cast(text):
    for entry in text.split(","):
        key, name_x = entry.split()
        yield key, float(name_x)


def places(xs):
    """The places on the stage that the portraits at these xs fill, from the left: the first x of each."""
    found = []
    for x in sorted(xs):
        if not found or x - found[-1] >= SAME_PLACE:
            found.append(x)
    return found


def place_of(x, found):
    return max(i for i, start in enumerate(found) if start <= x)


def tall_places(cast, back_row=()):
    """Where the portraits of a cast, (key, wide x) each, stand in a tall window, in screen units from the bottom's
    middle; and the stage's scale there. The places of the keys in `back_row`, if any are given, stand behind; else
    those between the outermost."""
    found = places(x for _, x in cast)
    scale = TALL_PICTURE_SCALES[len(found)] / PICTURE_SCALE
    if len(found) <= 2:
        spots = [(TALL_PAIR_X if x > 0 else -TALL_PAIR_X, TALL_PAIR_FOOT) for x in found]
        return [spots[place_of(x, found)] for _, x in cast], scale
    front = TALL_HALF_WIDTH - BUST_HALF_WIDTH * scale
    behind = {place_of(x, found) for key, x in cast if key in back_row} or set(range(1, len(found) - 1))
    back = sorted(behind)
    spots = []
    for i in range(len(found)):
        if i not in behind:
            spots.append((front if found[i] > 0 else -front, TALL_FOOT))
        elif len(back) == 1:
            spots.append((TALL_BACK_X[1] * (1 if found[i] > 0 else -1), TALL_BACK_FOOT))
        else:
            spots.append((TALL_BACK_X[2] * (2 * back.index(i) / (len(back) - 1) - 1), TALL_BACK_FOOT))
    return [spots[place_of(x, found)] for _, x in cast], scale


def scene(name):
    chapter, part = (int(number) for number in name.split("_"))
    cast = [(key, max(-FURTHEST, min(FURTHEST, name_x * SPREAD))) for key, name_x in parse_cast(CASTS[name])]
    spots, tall_scale = tall_places(cast, TALL_BACK_ROW.get(name, ()))
    portraits = ""
    for index, ((key, x), (tall_x, tall_y)) in enumerate(zip(cast, spots)):
        mirror = f'\n        <edit name="Picture" scale="-{PICTURE_SCALE:g} {PICTURE_SCALE:g}"/>' if x > 0 else ""
        portraits += PORTRAIT_IN_SCENE.format(key=key, x=round(x), y=STAND_Y + RAISED.get(key, 0),
                                              tall_x=round(tall_x / tall_scale), tall_y=round(tall_y / tall_scale),
                                              delay=round(index * SHOW_DELAY, 2), mirror=mirror)
    return SCENE.format(header=HEADER, chapter=chapter, part=part, portraits=portraits, tall_scale=tall_scale,
                        tall_height=round(TALL_HEIGHT / tall_scale), backdrop_scale=TALL_BACKDROP_SCALE,
                        backdrop_foot=TALL_BACKDROP_FOOT, square_growth=SQUARE_GROWTH, taller_growth=TALLER_GROWTH)


def portrait(key):
    emotions = "".join(f'      <emotion name="{emotion}" sprite="Portrait_{key}_{emotion}"/>\n'
                       for emotion in FACES[key].split())
    return PORTRAIT.format(header=HEADER, key=key, width=PORTRAIT_SIZE[0], height=PORTRAIT_SIZE[1],
                           emotions=emotions, face_y=FACE_Y, face=FACE_SIZE, scale=PICTURE_SCALE)


def main():
    (TARGET / "portraits").mkdir(parents=True, exist_ok=True)
    for name in CASTS:
        (TARGET / f"CutScene_{name}.xml").write_text(scene(name))
    for key in FACES:
        (TARGET / "portraits" / f"{key}.xml").write_text(portrait(key))


if __name__ == "__main__":
    main()
