"""The cut scenes' twelve portraits: for each, a half-length picture with a calm face, and a face of its own for
every other emotion that the scenes ask of that character.

All pictures of a character share one coordinate system: the origin is at the feet of the picture, in the middle,
and the face is centred on FACE. A face sprite is the square of side FACE_SIZE around FACE; it paints its own skin
over the calm face, then the emotion's eyes, brows and mouth, then whatever lies in front of the face (glasses,
moustaches, front locks), so that it covers the calm face exactly. Characters look towards the right; the layouts
mirror those who stand on the right.
"""

from sprites import Sheet, box, circle, ellipse, gradient, group, line, path, ring

WIDTH, HEIGHT = 720, 1120
FACE = (0, -690)     # as drawn, before the head is scaled about NECK
FACE_SIZE = 360
HEAD_SCALE = 1.25
NECK = (0, -545)
# Where the face sprites go in the portrait, after scaling: their centre and their side.
FACE_SHOWN = (0, NECK[1] + (FACE[1] - NECK[1]) * HEAD_SCALE)
FACE_SHOWN_SIZE = FACE_SIZE * HEAD_SCALE
EMOTIONS = ("Happy", "Sad", "Surprised", "Angry")
EYE_X = 50          # from the face's middle line
EYE_Y = -680
BROW_Y = -734
MOUTH_Y = -612
INK = "#2A2230"
FADE = 240  # Units at the foot of a portrait over which it fades out.

# Which faces each character needs besides the calm one.
USED = {
    "NEM": EMOTIONS, "MRS_ORLISH": EMOTIONS, "MR_ORLISH": EMOTIONS, "MIRABEL_HOLCROFT": ("Happy", "Surprised", "Angry"),
    "TOLVER": ("Happy", "Surprised", "Angry"), "MR_MARDELL": ("Happy",), "OTTRA": ("Happy", "Sad", "Surprised"),
    "MR_HOLCROFT": ("Happy", "Sad", "Surprised"), "ROSAMEL_TREVANE": EMOTIONS, "MR_SORBECK": EMOTIONS,
    "SIR_EDMER_TREVANE": ("Happy", "Surprised"), "ISOLDE_VORNE": ("Angry",),
}


class Character:
    def __init__(self, key, *, skin, hair, eyes, brow, lips="#B5524E", face=(118, 140), body=240, blush=0.45):
        self.key = key
        self.skin = skin            # light, mid, shadow
        self.hair = hair            # light, dark
        self.eyes = eyes            # iris colour
        self.brow = brow
        self.lips = lips
        self.face = face            # half width and half height
        self.body = body            # half width at the shoulders
        self.blush = blush
        self.back_hair = ""         # behind the head
        self.top_hair = ""          # over the head, above the brows
        self.front = ""             # in front of the face: drawn again by every face sprite
        self.hat = ""
        self.clothes = ""
        self.collar = ""            # at the throat, in front of the neck
        self.held = ""              # hands and what they hold
        self.mouth_y = MOUTH_Y
        self.thin_brows = False
        self.lashes = False
        self.strands = ()           # outlines of darker lines in the hair

    # Paints shared by the base and the faces; user-space units so that both line up.
    def defs(self):
        k = self.key
        light, mid, shadow = self.skin
        fx, fy = FACE
        rx, ry = self.face
        return (gradient(f"skin-{k}", light, mid, shadow, radial=True, gradientUnits="userSpaceOnUse",
                         cx=fx - 40, cy=fy - 50, r=ry * 1.35)
                + gradient(f"hair-{k}", *self.hair, x2=0.5, y2=1)
                + gradient(f"iris-{k}", "#1A2630", self.eyes, "#F4F0D8", y2=1)
                + gradient(f"blush-{k}", ("#F0705E", self.blush), ("#F0705E", 0), radial=True)
                + f'<clipPath id="patch-{k}"><rect x="{fx - rx - 10}" y="{BROW_Y - 26}" width="{2 * rx + 20}"'
                  f' height="{ry * 2}"/></clipPath>'
                )

    def head(self):
        k = self.key
        fx, fy = FACE
        rx, ry = self.face
        shadow = self.skin[2]
        neck = box(0, fy + ry + 10, 76, 90, 30, shadow)
        ears = (ellipse(fx - rx + 4, fy + 6, 20, 30, f"skin-{k}") + ellipse(fx + rx - 4, fy + 6, 20, 30, shadow))
        skull = ellipse(fx, fy - ry * 0.35, rx * 1.02, ry * 0.95, f"skin-{k}")
        jaw = path(f"M{fx - rx} {fy - 20}Q{fx - rx} {fy + ry * 0.75} {fx} {fy + ry}"
                   f"Q{fx + rx} {fy + ry * 0.75} {fx + rx} {fy - 20}Z", f"skin-{k}")
        return neck + ears + skull + jaw

    def skin_patch(self):
        k = self.key
        fx, fy = FACE
        rx, ry = self.face
        inner = (ellipse(fx, fy - ry * 0.35, rx * 1.02 - 3, ry * 0.95 - 3, f"skin-{k}")
                 + path(f"M{fx - rx + 3} {fy - 20}Q{fx - rx + 3} {fy + ry * 0.75 - 3} {fx} {fy + ry - 3}"
                        f"Q{fx + rx - 3} {fy + ry * 0.75 - 3} {fx + rx - 3} {fy - 20}Z", f"skin-{k}"))
        return group(inner, clip=f"patch-{k}")

    def features(self, emotion):
        k = self.key
        parts = [ellipse(-72, -628, 30, 20, f"blush-{k}"), ellipse(72, -628, 30, 20, f"blush-{k}")]
        parts.append(path("M-4 -652Q6 -640 -2 -632", "none", stroke=self.skin[2], stroke_width=7))
        for side in (-1, 1):
            parts.append(eye(k, side, emotion, self.skin, self.lashes))
            parts.append(brow(side, emotion, self.brow, self.thin_brows))
        parts.append(mouth(emotion, self.lips, self.mouth_y))
        return "".join(parts)

    def base(self):
        return (scaled(self.back_hair) + self.clothes + ellipse(0, -522, 110, 26, "#1A2440", opacity=0.14)
                + group(scaled(self.head() + self.features("Default") + self.top_hair + self.sheen() + self.front
                               + self.hat), fx="portrait-lift")
                + self.collar + group(self.held, fx="portrait-lift"))

    def sheen(self):
        """Light from the upper left on the crown of the hair, and the strands that the comb left."""
        strands = "".join(path(outline, "none", stroke=self.hair[1], stroke_width=5, opacity=0.45)
                          for outline in self.strands)
        return strands + path("M-96 -800Q-70 -850 -10 -856", "none", stroke="#fff", stroke_width=10, opacity=0.22)

    def face_sprite(self, emotion):
        return scaled(self.skin_patch() + self.features(emotion) + self.front)


def scaled(parts):
    """The head's parts, larger, growing upwards from the neck."""
    if not parts:
        return ""
    return group(group(group(parts, at=(-NECK[0], -NECK[1])), scale=HEAD_SCALE), at=NECK)


def eye(k, side, emotion, skin, lashes):
    x, y = side * EYE_X, EYE_Y
    lash = INK
    if emotion == "Happy":
        return (path(f"M{x - 26} {y + 6}Q{x} {y - 24} {x + 26} {y + 6}", "none", stroke=lash, stroke_width=8)
                + path(f"M{x - 20} {y + 18}Q{x} {y + 12} {x + 20} {y + 18}", "none", stroke=skin[2], stroke_width=4,
                       opacity=0.6))
    ry = 34 if emotion == "Surprised" else 30
    iris = 14 if emotion == "Surprised" else 19
    look = (5, 6) if emotion == "Sad" else (4, 2)
    parts = [ellipse(x, y, 26, ry, "#FFFDF6"),
             circle(x + look[0], y + look[1], iris, f"iris-{k}"),
             circle(x + look[0], y + look[1], iris * 0.48, "#15121A"),
             circle(x + look[0] - iris * 0.35, y + look[1] - iris * 0.45, iris * 0.3, "#fff"),
             circle(x + look[0] + iris * 0.35, y + look[1] + iris * 0.3, iris * 0.14, "#fff")]
    lid = f"skin-{k}"
    if emotion == "Sad":
        # Heavy lids, drooping to the outside.
        outer = x + side * 30
        inner = x - side * 30
        parts.append(path(f"M{inner} {y - 36}L{inner} {y - 8}Q{x} {y - 4} {outer} {y + 4}L{outer} {y - 36}Z", lid))
        parts.append(path(f"M{inner} {y - 8}Q{x} {y - 4} {outer} {y + 4}", "none", stroke=lash, stroke_width=6))
        if side == 1:
            parts.append(path(f"M{x + 14} {y + 30}q-9 16 0 22q9-6 0-22Z", "#9FD8F0"))
    elif emotion == "Angry":
        # Lids cut down towards the nose.
        outer = x + side * 30
        inner = x - side * 30
        parts.append(path(f"M{inner} {y - 36}L{inner} {y + 2}L{outer} {y - 18}L{outer} {y - 36}Z", lid))
        parts.append(line(f"M{inner} {y + 2}L{outer} {y - 18}", lash, 7))
    else:
        top = y - ry
        inner, outer = x - side * 28, x + side * 30
        parts.append(path(f"M{inner} {y - 4}Q{inner} {top - 4} {x} {top - 2}Q{x + side * 24} {top - 2} {outer} {y - 8}"
                          f"l{side * 8} -8", "none", stroke=lash, stroke_width=7))
        if lashes:
            parts.append(path(f"M{x + side * 24} {top + 6}l{side * 12} -9", "none", stroke=lash, stroke_width=5))
    if emotion != "Angry":
        parts.append(path(f"M{x - 18} {y + ry + 4}Q{x} {y + ry + 10} {x + 18} {y + ry + 4}", "none", stroke=skin[2],
                          stroke_width=4, opacity=0.5))
    return "".join(parts)


BROWS = {  # inner lift, outer lift, arch; negative is up
    "Default": (0, 4, -6), "Happy": (-10, -4, -12), "Sad": (-18, 10, -2), "Surprised": (-26, -18, -14),
    "Angry": (16, -10, 2),
}


def brow(side, emotion, colour, thin):
    inner_lift, outer_lift, arch = BROWS[emotion]
    xi, xo = side * 20, side * 80
    yi, yo = BROW_Y + inner_lift, BROW_Y + outer_lift
    xm, ym = (xi + xo) / 2, (yi + yo) / 2 + arch
    thick = 7 if thin else 11
    return path(f"M{xi} {yi - thick / 2}Q{xm} {ym - thick} {xo} {yo}Q{xm} {ym + 2} {xi} {yi + thick / 2}Z", colour,
                stroke=colour, stroke_width=2)


def mouth(emotion, lips, y):
    dark = "#6E2430"
    if emotion == "Happy":
        return (path(f"M-34 {y - 6}Q0 {y + 2} 34 {y - 6}Q28 {y + 36} 0 {y + 38}Q-28 {y + 36} -34 {y - 6}Z", dark)
                + path(f"M-28 {y - 3}Q0 {y + 4} 28 {y - 3}L25 {y + 6}Q0 {y + 12} -25 {y + 6}Z", "#FFFDF6")
                + ellipse(0, y + 28, 16, 8, "#E87A80"))
    if emotion == "Sad":
        return path(f"M-22 {y + 10}Q0 {y - 8} 22 {y + 10}", "none", stroke=dark, stroke_width=7)
    if emotion == "Surprised":
        return ellipse(0, y + 10, 15, 20, dark) + ellipse(0, y + 20, 9, 6, "#E87A80")
    if emotion == "Angry":
        return (path(f"M-30 {y + 2}Q0 {y - 6} 30 {y + 2}L27 {y + 16}Q0 {y + 12} -27 {y + 16}Z", dark)
                + path(f"M-25 {y + 2}Q0 {y - 4} 25 {y + 2}L24 {y + 9}Q0 {y + 6} -24 {y + 9}Z", "#FFFDF6"))
    return (path(f"M-24 {y}Q0 {y + 16} 24 {y}", "none", stroke=dark, stroke_width=7)
            + path(f"M-14 {y + 12}Q0 {y + 18} 14 {y + 12}", "none", stroke=lips, stroke_width=4, opacity=0.6))


# Clothing shapes.
def torso(width, fill, top=-520, **options):
    """The body, rounded by the light from the upper left."""
    w = width
    outline = (f"M{-w - 20} 0L{-w} {top + 100}Q{-w + 4} {top + 6} {-w + 110} {top}L{w - 110} {top}"
               f"Q{w - 4} {top + 6} {w} {top + 100}L{w + 20} 0Z")
    return path(outline, fill, **options) + path(outline, "body-shade")


def hands(skin, y=-420, apart=46):
    """Two hands meeting in front of the chest, thumbs up."""
    paint = f"skin-{skin}"
    parts = []
    for side in (-1, 1):
        x = side * apart
        parts.append(ellipse(x, y + 4, 36, 30, paint, stroke="#0000001A", stroke_width=3))
        parts.append(ellipse(0, 0, 13, 20, paint, at=(x - side * 18, y - 22), turn=side * 30, stroke="#0000001A",
                             stroke_width=3))
        parts.append(path(f"M{x - 22} {y + 10}h{44}M{x - 20} {y + 22}h40", "none", stroke="#00000014",
                          stroke_width=3))
    return "".join(parts)


def sleeves(width, fill, y=-420, apart=46):
    """Arms bent up from the shoulders to the hands, with a cuff at each wrist."""
    w = width
    parts = []
    for side in (-1, 1):
        outline = f"M{side * (w - 50)} -450Q{side * (w + 10)} -250 {side * (apart + 44)} {y + 20}"
        parts.append(line(outline, fill, 92))
        parts.append(line(outline, "#1A2440", 92, opacity=0.1))
        parts.append(circle(side * (apart + 40), y + 18, 40, fill))
    return "".join(parts)


def build():
    people = []

    nem = Character("NEM", skin=("#FFDDB9", "#F9C9A0", "#E6A47E"), hair=("#B9663C", "#7C3A2A"), eyes="#2A9C94",
                    brow="#7C3A2A")
    nem.back_hair = path("M-162 -790Q-190 -640 -152 -552Q-122 -530 -96 -558L-60 -600L60 -600L96 -558Q122 -530 152 -552"
                         "Q190 -640 162 -790Z", "hair-NEM")
    nem.top_hair = path("M-142 -716Q-152 -872 0 -880Q152 -872 142 -716Q128 -772 88 -792Q30 -764 -36 -790"
                        "Q-64 -768 -104 -758Q-126 -742 -142 -716Z", "hair-NEM")
    nem.front = (path("M-144 -730Q-162 -640 -128 -556Q-110 -562 -106 -600Q-116 -660 -110 -712Z", "hair-NEM")
                 + path("M144 -730Q162 -640 128 -556Q110 -562 106 -600Q116 -660 110 -712Z", "hair-NEM")
                 + "".join(circle(x, y, 3.2, "#C8805E") for x, y in ((-82, -640), (-70, -650), (-92, -652),
                                                                      (-60, -636), (82, -640), (70, -650),
                                                                      (92, -652), (60, -636))))
    nem.hat = (path("M-160 -790Q-170 -880 -40 -905Q120 -915 165 -820Q170 -790 120 -790Q0 -800 -160 -790Z",
                    "gold") + ellipse(-10, -910, 18, 12, "#C98A2A")
               + path("M-140 -820Q-200 -930 -150 -990Q-130 -900 -120 -830Z", "#FFFFFF", opacity=0.95)
               + line("M-138 -826Q-160 -900 -150 -980", "#B8C8D8", 3))
    nem.lashes = True
    nem.strands = ("M-128 -700Q-132 -640 -118 -580", "M128 -700Q132 -640 118 -580")
    nem.clothes = (torso(215, "#FFFBEE", top=-520) + path("M-215 0L-200 -380Q-180 -470 -70 -505L-30 -380L-40 0Z",
                                                          "lagoon")
                   + path("M215 0L200 -380Q180 -470 70 -505L30 -380L40 0Z", "lagoon")
                   + path("M-60 -520L0 -470L60 -520L30 -420L0 -450L-30 -420Z", "coral")
                   + "".join(circle(x, y, 9, "gold") for x, y in ((-42, -300), (-44, -220), (-46, -140)))
                   + box(-120, -240, 70, 12, 4, "#1A5E6E") + line("M-170 -470L150 -60", "#8A5A3C", 30)
                   + box(60, -220, 44, 40, 6, "none", stroke="#E0A437", stroke_width=7, transform="rotate(-40 60 -220)")
                   + sleeves(215, "#FFFBEE"))
    nem.collar = (path("M-70 -532L-8 -490L-60 -470Z", "#FFFBEE") + path("M70 -532L8 -490L60 -470Z", "#FFFBEE")
                  + path("M-62 -528Q0 -500 62 -528L40 -486Q0 -470 -40 -486Z", "coral")
                  + path("M-16 -490L-44 -410L0 -440L44 -410L16 -490Z", "coral") + circle(0, -492, 14, "#C44A3E"))
    nem.held = hands("NEM") + group(box(0, 0, 130, 86, 8, "#FFFDF4", stroke="#E2D2B0", stroke_width=3)
                                    + path("M-65 -43L0 8L65 -43", "none", stroke="#E2D2B0", stroke_width=3)
                                    + circle(0, 8, 12, "#CF3339"), at=(30, -450), turn=-12)
    people.append(nem)

    orl = Character("MRS_ORLISH", skin=("#C9926A", "#B07650", "#8E5A3A"), hair=("#F8F6F2", "#B7B5C8"),
                    eyes="#5A3320", brow="#D8D6E0", lips="#8E4A42", face=(122, 138))
    orl.top_hair = (path("M-138 -700Q-150 -860 0 -860Q150 -860 138 -700Q100 -790 0 -790Q-100 -790 -138 -700Z",
                         "hair-MRS_ORLISH") + circle(0, -880, 66, "hair-MRS_ORLISH")
                    + path("M-40 -880q40-30 80 0", "none", stroke="#9C9AB0", stroke_width=4)
                    + line("M40 -900L90 -940", "#8A5A3C", 6) + circle(92, -942, 9, "#E0A437"))
    orl.front = (ring(-EYE_X, EYE_Y, 38, "#7A5A30", 6) + ring(EYE_X, EYE_Y, 38, "#7A5A30", 6)
                 + path(f"M{-EYE_X + 38} {EYE_Y - 4}Q0 {EYE_Y - 16} {EYE_X - 38} {EYE_Y - 4}", "none",
                        stroke="#7A5A30", stroke_width=5)
                 + ellipse(-EYE_X - 12, EYE_Y - 14, 10, 5, "#fff", opacity=0.35))
    orl.lashes = True
    orl.strands = ("M-110 -760Q-60 -820 0 -826", "M110 -760Q60 -820 0 -826", "M-30 -900Q0 -920 30 -900")
    orl.clothes = (torso(250, "plum") + path("M-255 -300Q-240 -470 -110 -515Q0 -470 110 -515Q240 -470 255 -300"
                                                   "Q0 -240 -255 -300Z", "coral")
                   + path("M-255 -300Q0 -240 255 -300", "none", stroke="#FBF1DC", stroke_width=6,
                          stroke_dasharray="4 14")
                   + circle(0, -470, 16, "#3FA7A3", stroke="#E0A437", stroke_width=5)
                   + sleeves(250, "plum", y=-400))
    orl.held = hands("MRS_ORLISH", y=-400, apart=56) + group(
        box(0, 0, 96, 100, 14, "#E6F4EF", stroke="#3FA7A3", stroke_width=6) + ring(56, 0, 20, "#3FA7A3", 8)
        + ellipse(0, -46, 44, 8, "#6B3E24") + path("M-10 -60q-8-20 6-34M12 -62q-6-16 4-28", "none",
                                                    stroke="#fff", stroke_width=4, opacity=0.5), at=(0, -420))
    people.append(orl)

    mro = Character("MR_ORLISH", skin=("#8A5A3C", "#74482F", "#5A3524"), hair=("#F4F2EE", "#C8C4D0"),
                    eyes="#3A2418", brow="#EDEAE4", lips="#6A3A30", face=(128, 134), body=290)
    mro.top_hair = path("M-130 -720Q-136 -760 -110 -780L110 -780Q136 -760 130 -720Q120 -730 100 -740L-100 -740"
                        "Q-120 -730 -130 -720Z", "hair-MR_ORLISH")
    mro.front = path("M-80 -616Q-40 -650 0 -628Q40 -650 80 -616Q96 -580 70 -568Q40 -590 0 -590Q-40 -590 -70 -568"
                     "Q-96 -580 -80 -616Z", "hair-MR_ORLISH")
    mro.mouth_y = -600
    mro.hat = group(path("M-140 -760Q-150 -880 0 -890Q150 -880 140 -760Z", "#24385A")
               + path("M-150 -770Q0 -800 170 -760Q200 -740 150 -735Q0 -760 -150 -745Z", "#1A2A48")
               + path("M-100 -860Q0 -880 100 -860", "none", stroke="#3A5280", stroke_width=6), at=(0, -28))
    mro.clothes = (torso(290, "#F0E6D2") + "".join(
        path(f"M{x} -480Q{x + 14} -240 {x} 0", "none", stroke="#D8CCB0", stroke_width=10) for x in (-170, -90, 90, 170))
                   + path("M-110 -520Q0 -460 110 -520Q100 -490 0 -470Q-100 -490 -110 -520Z", "#D8CCB0")
                   + sleeves(290, "#E8DCC4", y=-400, apart=60))
    mro.held = hands("MR_ORLISH", y=-400, apart=60) + group(
        box(0, 0, 22, 190, 8, "steel") + path("M-30 -110Q-34 -70 0 -80Q34 -70 30 -110L14 -110L14 -92L-14 -92"
                                                    "L-14 -110Z", "steel"), at=(0, -440), turn=30)
    people.append(mro)

    ott = Character("OTTRA", skin=("#F4D2B8", "#E3B090", "#C48E6C"), hair=("#FFFFFF", "#C8CCD8"), eyes="#9CC4D8",
                    brow="#E8E8EE", lips="#B0605A", face=(112, 148), body=230)
    ott.back_hair = path("M-130 -800Q-150 -680 -120 -600L120 -600Q150 -680 130 -800Z", "hair-OTTRA")
    ott.top_hair = path("M-126 -700Q-140 -880 0 -880Q140 -880 126 -700Q110 -790 40 -800L-20 -790Q-90 -780 -126 -700Z",
                        "hair-OTTRA")
    ott.front = (path("M-58 -602q-12 20 -30 24M58 -602q12 20 30 24", "none", stroke="#B8806A", stroke_width=4)
                 + path("M-104 -650q-6 10 -2 20M104 -650q6 10 2 20", "none", stroke="#C48E6C", stroke_width=4))
    ott.lashes = True
    ott.strands = ("M-100 -780Q-60 -850 0 -860", "M100 -780Q60 -850 10 -860", "M-118 -720Q-124 -660 -120 -610")
    ott.clothes = (torso(230, "cobalt") + path("M-40 -520L0 -300L40 -520Z", "#E6F4EF")
                   + path("M-120 -520L-20 -280L-60 -520Z", "#1A4A7A") + path("M120 -520L20 -280L60 -520Z", "#1A4A7A")
                   + "".join(circle(x, y, 10, "gold") for x, y in ((-60, -250), (60, -250), (-56, -170), (56, -170)))
                   + path("M100 -560Q180 -420 150 -240Q140 -200 120 -230Q150 -400 90 -540Z", "hair-OTTRA")
                   + line("M-40 -510Q-80 -400 -60 -340", "#E0A437", 4) + ring(-60, -320, 22, "#E0A437", 6)
                   + circle(-60, -320, 16, "#BFE6F0", opacity=0.7)
                   + sleeves(230, "cobalt", y=-420))
    ott.held = hands("OTTRA") + group(line("M0 -70L-34 90M0 -70L34 90", "steel", 9) + circle(0, -72, 14, "gold"),
                                      at=(50, -460), turn=10)
    people.append(ott)

    tol = Character("TOLVER", skin=("#DDB084", "#C8936A", "#A4724C"), hair=("#3A3440", "#16121C"), eyes="#3A2A20",
                    brow="#1A1620", lips="#8E5048", face=(108, 146), body=210)
    tol.thin_brows = True
    tol.top_hair = path("M-124 -720Q-140 -880 10 -880Q140 -870 124 -720Q120 -800 60 -800Q20 -790 -30 -770"
                        "Q-90 -790 -124 -720Z", "hair-TOLVER")
    tol.front = path("M-30 -790Q-90 -790 -112 -768Q-96 -770 -80 -770Q-60 -770 -30 -790Z", "hair-TOLVER")
    tol.strands = ("M-100 -800Q-40 -860 40 -856", "M-30 -790Q20 -830 90 -820")
    tol.clothes = (torso(210, "#4A4E5A") + "".join(circle(-40, y, 9, "#2A2E38") for y in (-260, -180, -100)) + path("M-150 -500L-90 -640L-30 -520Z", "#3A3E4A")
                   + path("M150 -500L90 -640L30 -520Z", "#3A3E4A") + path("M-100 -530Q0 -470 100 -530L90 -470"
                                                                          "Q0 -430 -90 -470Z", "moss")
                   + path("M40 -480L70 -260L20 -250Z", "moss") + sleeves(210, "#4A4E5A"))
    tol.collar = (path("M-70 -540Q0 -500 70 -540L74 -500Q0 -460 -74 -500Z", "moss")
                  + path("M30 -500L60 -330L10 -340Z", "moss"))
    tol.held = hands("TOLVER") + group(box(0, 0, 230, 34, 10, "gold") + box(-100, 0, 50, 44, 8, "#8A5A3C")
                                       + box(90, 0, 24, 40, 4, "#A86A22"), at=(10, -430), turn=-25)
    people.append(tol)

    hol = Character("MR_HOLCROFT", skin=("#FFD8C8", "#F4B4A0", "#DC8C7C"), hair=("#F09048", "#B85A24"),
                    eyes="#4A6A8A", brow="#C86A30", lips="#C05A5A", face=(130, 136), body=300, blush=0.6)
    hol.front = (path("M-132 -720Q-150 -620 -110 -560Q-86 -580 -92 -640Q-100 -690 -112 -720Z", "hair-MR_HOLCROFT")
                 + path("M132 -720Q150 -620 110 -560Q86 -580 92 -640Q100 -690 112 -720Z", "hair-MR_HOLCROFT"))
    hol.hat = (box(0, -870, 210, 190, 10, "#2A2A38") + box(0, -800, 212, 26, 4, "#A0303A")
               + path("M-170 -770Q0 -800 170 -770Q180 -760 160 -755Q0 -780 -160 -755Q-180 -760 -170 -770Z",
                      "#1E1E2A"))
    hol.clothes = (torso(300, "#2E3444") + path("M-110 -520L0 -280L110 -520L120 0L-120 0Z", "gold")
                   + path("M-40 -520L0 -470L40 -520Z", "#FFFBEE")
                   + "".join(circle(0, y, 9, "#A86A22") for y in (-240, -160, -80))
                   + sleeves(300, "#2E3444", y=-400, apart=60))
    hol.collar = path("M-40 -530Q0 -500 40 -530L20 -470Q0 -450 -20 -470Z", "#FFFBEE")
    hol.held = hands("MR_HOLCROFT", y=-400, apart=60) + group(
        circle(0, 0, 46, "gold") + circle(0, 0, 36, "#FFFBEE") + line("M0 0L0 -24M0 0L16 6", INK, 5)
        + circle(0, -50, 10, "gold") + line("M0 -60Q-60 -120 -120 -80", "gold", 5), at=(0, -440))
    people.append(hol)

    mir = Character("MIRABEL_HOLCROFT", skin=("#FCE2CC", "#F2C4A4", "#DCA080"), hair=("#E27A3A", "#A0441E"),
                    eyes="#4E9A48", brow="#A0441E", face=(114, 136), body=220)
    mir.back_hair = "".join(circle(x, y, 46, "hair-MIRABEL_HOLCROFT") for x, y in (
        (-140, -720), (-150, -640), (-130, -570), (140, -720), (150, -640), (130, -570)))
    mir.top_hair = "".join(circle(x, y, 50, "hair-MIRABEL_HOLCROFT") for x, y in (
        (-110, -780), (-60, -830), (0, -845), (60, -830), (110, -780)))
    mir.hat = (box(0, -810, 250, 34, 14, "#5A3A2A") + circle(-52, -816, 36, "#C4822A") + circle(52, -816, 36, "#C4822A")
               + circle(-52, -816, 26, "#8AD0E0") + circle(52, -816, 26, "#8AD0E0")
               + ellipse(-60, -826, 8, 6, "#fff", opacity=0.7) + ellipse(44, -826, 8, 6, "#fff", opacity=0.7))
    mir.lashes = True
    mir.clothes = (torso(220, "#4A78A8") + path("M-150 0L-140 -400L-60 -400L-40 -300L40 -300L60 -400L140 -400"
                                                "L150 0Z", "#E8803A")
                   + line("M-100 -400L-110 -540M100 -400L110 -540", "#E8803A", 26)
                   + circle(-100, -400, 10, "#E0A437") + circle(100, -400, 10, "#E0A437")
                   + box(0, -220, 90, 60, 8, "#D06A28") + sleeves(220, "#4A78A8"))
    mir.held = hands("MIRABEL_HOLCROFT") + group(
        box(0, 0, 260, 56, 28, "#F2F6FA") + ellipse(-130, 0, 14, 28, "#C8D8E8") + line("M-100 -10H100", "#4A78A8", 4),
        at=(0, -430), turn=-18)
    people.append(mir)

    ros = Character("ROSAMEL_TREVANE", skin=("#E4AC7C", "#C98C5C", "#A86C44"), hair=("#4A2E24", "#24140E"),
                    eyes="#5A3418", brow="#2A1810", lips="#A04A48", face=(114, 142), body=225)
    ros.back_hair = path("M110 -700Q170 -560 140 -380Q130 -330 110 -370Q140 -540 90 -640Z", "hair-ROSAMEL_TREVANE")
    ros.top_hair = path("M-128 -700Q-140 -860 0 -866Q140 -860 128 -700Q100 -780 0 -786Q-100 -780 -128 -700Z",
                        "hair-ROSAMEL_TREVANE")
    ros.hat = (ellipse(0, -790, 272, 54, "#E8C878") + ellipse(0, -800, 254, 38, "#F4DA94")
               + path("M-120 -800Q-130 -900 0 -910Q130 -900 120 -800Z", "#E8C878")
               + box(0, -815, 244, 26, 8, "#E8808A")
               + "".join(circle(x, -818, r, c) for x, r, c in ((-150, 22, "#F8B8C8"), (-118, 16, "#FFFFFF"),
                                                               (-180, 14, "#F49AAE"))))
    ros.lashes = True
    ros.clothes = (torso(225, "rose") + path("M-90 -520Q0 -440 90 -520", "none", stroke="#FFFFFF",
                                                    stroke_width=10)
                   + sleeves(225, "rose"))
    ros.held = hands("ROSAMEL_TREVANE") + group(
        path("M-110 -10L110 -10L84 90L-84 90Z", "#C8924E") + path("M-90 -10Q0 -120 90 -10", "none",
                                                                  stroke="#A87438", stroke_width=10)
        + "".join(circle(x, y, 28, c) for x, y, c in ((-56, -20, "#D83A3A"), (0, -30, "#E8504A"), (52, -18, "#A8C840")))
        + "".join(line(f"M-100 {y}H100", "#A87438", 3) for y in (20, 50)), at=(0, -410))
    people.append(ros)

    edm = Character("SIR_EDMER_TREVANE", skin=("#F8DCCC", "#ECBCA8", "#CC9A88"), hair=("#FFFFFF", "#D4D4DE"),
                    eyes="#6A8AAA", brow="#FFFFFF", face=(112, 128), body=180, blush=0.6)
    edm.mouth_y = -620
    edm.front = (path("M-96 -640Q-110 -520 -60 -440Q0 -380 60 -440Q110 -520 96 -640Q80 -600 40 -596Q0 -584 -40 -596"
                      "Q-80 -600 -96 -640Z", "hair-SIR_EDMER_TREVANE")
                 + path("M-70 -624Q-30 -640 0 -628Q30 -640 70 -624Q60 -606 0 -612Q-60 -606 -70 -624Z", "#ECECF2"))
    edm.hat = (path("M-200 -760Q0 -900 200 -760Q0 -800 -200 -760Z", "#1E2A4A") + circle(0, -800, 16, "gold")
               + path("M-200 -760Q-210 -740 -190 -744M200 -760Q210 -740 190 -744", "none", stroke="#E0A437",
                      stroke_width=6))
    edm.clothes = (torso(180, "red", top=-500) + path("M-180 -380Q-230 -440 -150 -470L-100 -440Z", "gold")
                   + path("M180 -380Q230 -440 150 -470L100 -440Z", "gold")
                   + "".join(circle(x, y, 9, "gold") for x, y in ((-40, -300), (40, -300), (-40, -220), (40, -220)))
                   + sleeves(180, "red"))
    edm.held = hands("SIR_EDMER_TREVANE") + group(
        path("M0 0L150 -30L170 40L0 20Z", "gold") + ellipse(165, 5, 20, 40, "#A86A22"), at=(-20, -430),
        turn=-20)
    people.append(edm)

    iso = Character("ISOLDE_VORNE", skin=("#8C5A3A", "#704028", "#502A18"), hair=("#5A4A4A", "#2A2020"),
                    eyes="#3A2010", brow="#1A1010", lips="#6A2A2A", face=(116, 140), body=250)
    iso.back_hair = "".join(line(f"M{x} -720Q{x * 1.3} -580 {x * 1.2} -440", c, 26)
                            for x, c in ((-130, "#3A3030"), (-110, "#8A8A90"), (-150, "#3A3030"), (130, "#3A3030"),
                                         (110, "#8A8A90"), (150, "#3A3030")))
    iso.top_hair = path("M-130 -730Q-140 -870 0 -880Q140 -870 130 -730Q70 -780 0 -780Q-70 -780 -130 -730Z", "red")
    iso.front = (ring(-116, -610, 18, "gold", 6) + ring(116, -610, 18, "gold", 6)
                 + path("M-60 -600q-12 12 -24 14M60 -600q12 12 24 14", "none", stroke="#3A1A0C", stroke_width=4))
    iso.hat = path("M120 -800Q190 -820 200 -760Q170 -780 130 -760Z", "red")
    iso.lashes = True
    iso.clothes = (torso(250, "#5A3A86") + path("M-40 -520L0 -380L40 -520Z", "#E0A437")
                   + line("M-236 -440Q-250 -400 -190 -380", "#4E3276", 96)
                   + line("M236 -440Q250 -400 190 -380", "#4E3276", 96))
    # Arms folded: the left forearm under the right, each hand tucked at the other elbow.
    iso.held = group(line("M-200 -280L150 -320", "#5E3E90", 92) + circle(168, -318, 34, "skin-ISOLDE_VORNE")
                + line("M200 -300L-150 -262", "#6E4A9C", 92) + line("M200 -300L-150 -262", "#fff", 92, opacity=0.06)
                + circle(-168, -262, 34, "skin-ISOLDE_VORNE")
                     + path("M-140 -300Q0 -318 140 -338", "none", stroke="#E0A437", stroke_width=5, opacity=0.8),
                     at=(0, -100))
    people.append(iso)

    mar = Character("MR_MARDELL", skin=("#F6DCC4", "#E6BEA0", "#C89A7C"), hair=("#FFFFFF", "#D0D0DA"), eyes="#7A8A9A",
                    brow="#E4E4EC", lips="#A86A60", face=(100, 160), body=220)
    mar.top_hair = (ellipse(-112, -720, 30, 20, "hair-MR_MARDELL") + ellipse(112, -720, 30, 20,
                                                                                  "hair-MR_MARDELL")
                    + ellipse(-30, -820, 40, 16, "#fff", opacity=0.35))
    mar.clothes = (torso(220, "#4C88C0") + path("M-240 -200Q-250 -440 -110 -520Q0 -480 110 -520Q250 -440 240 -200"
                                                "Q0 -120 -240 -200Z", "#7AB8E0")
                   + circle(0, -480, 18, "gold") + path("M-30 -520L0 -480L30 -520Z", "#FFFBEE")
                   + sleeves(220, "#4C88C0"))
    mar.held = (hands("MR_MARDELL") + box(0, -450, 70, 50, 6, "#FFFDF4", stroke="#E2D2B0", stroke_width=3)
                + group(ellipse(0, 0, 62, 40, "#F4F6FA") + circle(-48, -30, 26, "#FFFFFF")
                        + path("M-70 -32L-92 -24L-70 -20Z", "#E8A040") + circle(-54, -36, 5, INK)
                        + path("M-10 -20Q40 -70 80 -40Q50 -10 -10 -20Z", "#DDE2EA")
                        + path("M50 10L100 20L60 30Z", "#DDE2EA"), at=(170, -560)))
    people.append(mar)

    sor = Character("MR_SORBECK", skin=("#EED8A8", "#D8BC8A", "#B89C6C"), hair=("#3A3A44", "#101018"),
                    eyes="#5A5A30", brow="#18181E", lips="#9A6050", face=(110, 146), body=220)
    sor.thin_brows = True
    sor.strands = ("M-36 -860Q-80 -840 -104 -770", "M-30 -850Q40 -860 100 -790", "M-30 -830Q30 -836 90 -770")
    sor.top_hair = (path("M-124 -720Q-140 -880 0 -880Q140 -880 124 -720Q110 -800 -10 -806L-40 -806"
                         "Q-110 -800 -124 -720Z", "hair-MR_SORBECK")
                    + path("M-40 -880Q-36 -840 -40 -806", "none", stroke="#EED8A8", stroke_width=5)
                    + path("M20 -870Q80 -860 100 -820", "none", stroke="#fff", stroke_width=5, opacity=0.3))
    sor.front = (path("M-64 -632Q-30 -640 0 -630Q30 -640 64 -632Q40 -622 0 -624Q-40 -622 -64 -632Z", "#18181E")
                 + ring(EYE_X, EYE_Y, 36, "gold", 6) + circle(EYE_X, EYE_Y, 32, "#E8F6FA", opacity=0.25)
                 + line(f"M{EYE_X + 20} {EYE_Y + 30}Q{EYE_X + 70} -560 {EYE_X + 60} -480", "gold", 3))
    sor.clothes = (torso(220, "#F4ECD8") + "".join(
        line(f"M{x} -520L{x * 1.08} 0", "#B0343A", 16) for x in (-180, -120, -60, 60, 120, 180))
                   + path("M-40 -520L0 -300L40 -520Z", "#FFFFFF") + path("M-20 -500L0 -420L20 -500Z", "#2A6A8A")
                   + sleeves(220, "#F4ECD8"))
    sor.collar = (path("M0 -515L-44 -540L-44 -490Z", "#2A6A8A") + path("M0 -515L44 -540L44 -490Z", "#2A6A8A")
                  + circle(0, -515, 10, "#1E5070"))
    sor.held = (hands("MR_SORBECK") + circle(-40, -400, 8, "#2A2A4A") + circle(-54, -410, 6, "#2A2A4A")
                + group("".join(path(f"M0 0L{dx} -150L{dx + 30} -146Z", c) for dx, c in (
                    (-100, "#E8664F"), (-70, "#FBF1DC"), (-40, "#E8664F"), (-10, "#FBF1DC"), (20, "#E8664F"),
                    (50, "#FBF1DC"))), at=(50, -420), turn=10))
    people.append(sor)
    return people


def main():
    sheet = Sheet(density=0.8)
    sheet.define('<filter id="portrait-lift" x="-20%" y="-20%" width="140%" height="140%"'
                 ' color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="9"/>'
                 '<feOffset dx="6" dy="12"/><feColorMatrix values="0 0 0 0 .1 0 0 0 0 .14 0 0 0 0 .24 0 0 0 .3 0"/>'
                 '<feComposite in="SourceGraphic"/></filter>')
    sheet.define(gradient("body-shade", ("#fff", 0.16), ("#fff", 0), ("#1A2440", 0), ("#1A2440", 0.3), x2=1, y2=0))
    # The picture fades out over its lowest FADE units, so that it never ends in a hard line before the dialogue box
    # comes up over it.
    sheet.define(gradient("foot-fade", "#fff", "#fff", "#000", gradientUnits="userSpaceOnUse", x1=0, y1=-FADE,
                          x2=0, y2=0))
    sheet.define(f'<mask id="fade-foot" maskUnits="userSpaceOnUse" x="{-WIDTH}" y="{-2 * HEIGHT}" width="{2 * WIDTH}"'
                 f' height="{2 * HEIGHT}"><rect x="{-WIDTH}" y="{-2 * HEIGHT}" width="{2 * WIDTH}" height="{2 * HEIGHT}"'
                 f' fill="url(#foot-fade)"/></mask>')
    people = build()
    for person in people:
        sheet.define(person.defs())
    for person in people:
        sheet.sprite(f"Portrait_{person.key}", WIDTH, HEIGHT, group(person.base(), mask="url(#fade-foot)"),
                     centre=(0, -HEIGHT / 2), pivot=(0.5, 0))
        for emotion in USED[person.key]:
            sheet.sprite(f"Portrait_{person.key}_{emotion}", FACE_SHOWN_SIZE, FACE_SHOWN_SIZE,
                         person.face_sprite(emotion), centre=FACE_SHOWN)
    sheet.print()


main()
