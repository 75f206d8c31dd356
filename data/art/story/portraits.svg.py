"""The cut scenes' twelve portraits: for each, a half-length picture with a calm face, and a face of its own for
every other emotion that the scenes ask of that character.

All pictures of a character share one coordinate system: the origin is at the feet of the picture, in the middle,
and the face is centred on FACE. A face sprite is the square of side FACE_SIZE around FACE; within the face's
outline it paints the skin, the emotion's eyes, brows and mouth, and then all that the picture draws over the face
(hair, glasses, moustaches, front locks, the hat), in the picture's order, so that it covers the calm face exactly
and meets the picture without a seam. Nothing held may reach up into the face, or the faces would cover it.
Characters look towards the right; the layouts mirror those who stand on the right.

The light comes from the upper left: large shapes (skin, hair, hats) are `lit`, with a bright rim along their near
edges and shade inside their far ones; cloth is `modelled`; hair has `gloss` where it turns towards the light.
"""

import math

from sprites import Sheet, box, circle, clip_path, ellipse, gradient, group, line, path, ring

WIDTH, HEIGHT = 880, 1120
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

ELDERS = ("MRS_ORLISH", "MR_ORLISH", "OTTRA", "SIR_EDMER_TREVANE", "MR_MARDELL")
# Which faces each character needs besides the calm one.
USED = {
    "NEM": EMOTIONS, "MRS_ORLISH": EMOTIONS, "MR_ORLISH": EMOTIONS, "MIRABEL_HOLCROFT": ("Happy", "Surprised", "Angry"),
    "TOLVER": ("Happy", "Surprised", "Angry"), "MR_MARDELL": ("Happy",), "OTTRA": ("Happy", "Sad", "Surprised"),
    "MR_HOLCROFT": ("Happy", "Sad", "Surprised"), "ROSAMEL_TREVANE": EMOTIONS, "MR_SORBECK": EMOTIONS,
    "SIR_EDMER_TREVANE": ("Happy", "Surprised"), "ISOLDE_VORNE": ("Angry",),
}


class Character:
    def __init__(self, key, *, skin, hair, eyes, brow, lips="#B5524E", face=(118, 140), body=240, blush=0.55):
        self.key = key
        self.skin = skin            # light, mid, shadow
        PEOPLE_SKIN[key] = skin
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
        self.front_hair = ""        # locks, beards and moustaches in front of the face: as `front`, and lit
        self.hat = ""
        self.clothes = ""
        self.collar = ""            # at the throat, in front of the neck
        self.held = ""              # hands and what they hold
        self.mouth_y = MOUTH_Y
        self.thin_brows = False
        self.lashes = False
        self.iris = 1               # the irises' size: smaller in older eyes, which also crease at their corners
        self.creases = False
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
                # Kept well within the face sprite's square: there its lit shapes end as if cut, and are lit wrong.
                + f'<clipPath id="patch-{k}"><rect x="{fx - rx - 10}" y="{fy - FACE_SIZE / 2 + 50}"'
                  f' width="{2 * rx + 20}" height="{FACE_SIZE - 90}"/></clipPath>'
                + clip_path(f"face-{k}", path(self.face_outline(3), "#000"))
                )

    def head(self):
        k = self.key
        fx, fy = FACE
        rx, ry = self.face
        shadow = self.skin[2]
        neck = (box(0, fy + ry + 10, 76, 90, 30, shadow)
                + ellipse(0, fy + ry + 2, 44, 16, "#2A1420", opacity=0.22))  # the chin's shadow on the neck
        ears = (ellipse(fx - rx + 4, fy + 6, 20, 30, f"skin-{k}") + ellipse(fx + rx - 4, fy + 6, 20, 30, shadow)
                + path(f"M{fx - rx - 2} {fy - 8}q-8 14 2 28", "none", stroke=shadow, stroke_width=5, opacity=0.7))
        return neck + lit(ears) + lit(self.face_shape(0))

    def face_outline(self, inset):
        """The skull and the jaw of `face_shape` as one outline, both drawn the same way round, as a clip needs."""
        fx, fy = FACE
        rx, ry = self.face
        cy, ex, ey = fy - ry * 0.35, rx * 1.02 - inset, ry * 0.95 - inset
        return (f"M{fx - ex} {cy}A{ex} {ey} 0 1 0 {fx + ex} {cy}A{ex} {ey} 0 1 0 {fx - ex} {cy}Z"
                + self.jaw(inset))

    def jaw(self, inset):
        """Full cheeks that round off into a small chin."""
        fx, fy = FACE
        rx, ry = self.face
        left, right, chin = fx - rx + inset, fx + rx - inset, fy + ry - inset
        return (f"M{left} {fy - 20}C{left} {fy + ry * 0.5} {fx - rx * 0.5} {chin} {fx} {chin}"
                f"C{fx + rx * 0.5} {chin} {right} {fy + ry * 0.5} {right} {fy - 20}Z")

    def face_shape(self, inset):
        """The skull and the jaw, as one skin; `inset` units within their edge."""
        k = self.key
        fx, fy = FACE
        rx, ry = self.face
        return (ellipse(fx, fy - ry * 0.35, rx * 1.02 - inset, ry * 0.95 - inset, f"skin-{k}")
                + path(self.jaw(inset), f"skin-{k}"))

    def patch(self, *parts):
        """The parts, cut to the face that a face sprite paints over: a little within the skin's edge, and short of
        the crown."""
        return group(group(*parts, clip=f"face-{self.key}"), clip=f"patch-{self.key}")

    def features(self, emotion):
        k = self.key
        parts = [ellipse(-74, -630, 36, 24, f"blush-{k}"), ellipse(74, -630, 36, 24, f"blush-{k}")]
        # The nose: its shade on the far side, the light on its tip.
        parts.append(path("M-4 -652Q6 -640 -2 -632", "none", stroke=self.skin[2], stroke_width=7))
        parts.append(ellipse(8, -640, 10, 14, self.skin[2], opacity=0.35))
        parts.append(circle(-6, -646, 4, "#fff", opacity=0.45))
        for side in (-1, 1):
            parts.append(eye(k, side, emotion, self.skin, self.lashes, self.iris))
            if self.creases and emotion != "Surprised":
                x = side * (EYE_X + 34)
                parts.append(path(f"M{x} {EYE_Y + 2}l{side * 14} -6M{x} {EYE_Y + 12}l{side * 14} 4", "none",
                                  stroke=self.skin[2], stroke_width=4, stroke_linecap="round", opacity=0.8))
            parts.append(brow(side, emotion, self.brow, self.thin_brows))
        parts.append(mouth(emotion, self.lips, self.mouth_y))
        return "".join(parts)

    def base(self):
        return (scaled(lit(self.back_hair)) + self.clothes + ellipse(0, -524, 80, 24, "#1A2440", opacity=0.16)
                + group(scaled(self.head() + self.features("Default") + lit(self.top_hair) + self.sheen()
                               + self.in_front() + lit(self.hat)), fx="portrait-lift")
                + self.collar + group(self.held, fx="portrait-lift", at=(0, HELD_DROP)))

    def sheen(self):
        """Light from the upper left on the crown of the hair, and the strands that the comb left."""
        strands = "".join(path(outline, "none", stroke=self.hair[1], stroke_width=5, opacity=0.45)
                          for outline in self.strands)
        return strands + gloss("M-96 -800Q-70 -850 -10 -856", 12, 0.3)

    def in_front(self):
        return lit(self.front_hair) + self.front

    def face_sprite(self, emotion):
        """The face with that emotion. Over its skin comes all that the base picture draws over the face, in the same
        order and cut to the same outline, so that the sprite matches the picture under it wherever the two meet."""
        return scaled(self.patch(lit(self.face_shape(0)), self.features(emotion), lit(self.top_hair), self.sheen(),
                                 self.in_front(), lit(self.hat)))


def lit(parts):
    """Large shapes modelled by the light from the upper left: a bright rim along their near edges and shade
    inside their far ones."""
    return group(parts, fx="lit") if parts else ""


def gloss(outline, width=8, opacity=0.35):
    """A band of light on hair, where it turns towards the light."""
    return path(outline, "none", stroke="#FFF8EC", stroke_width=width, stroke_linecap="round", opacity=opacity)


def curls(paint, circles):
    """Round curls, each lit on its upper left."""
    return "".join(circle(x, y, r, paint) for x, y, r in circles) + "".join(
        gloss(f"M{x - r * 0.7:g} {y - r * 0.05:g}Q{x - r * 0.6:g} {y - r * 0.62:g} {x - r * 0.05:g} {y - r * 0.72:g}",
              r * 0.16, 0.4) for x, y, r in circles)


def scaled(parts):
    """The head's parts, larger, growing upwards from the neck."""
    if not parts:
        return ""
    return group(group(group(parts, at=(-NECK[0], -NECK[1])), scale=HEAD_SCALE), at=NECK)


EYE_RX = 33          # the eyeball's half width; its half height is EYE_RY, more when surprised
EYE_RY = 37


def eye(k, side, emotion, skin, lashes, size=1):
    x, y = side * EYE_X, EYE_Y
    lash = INK
    w = EYE_RX
    if emotion == "Happy":
        # Closed in a smile: an arch of lashes, and the cheek pushed up under it.
        parts = [path(f"M{x - w} {y + 8}Q{x} {y - 30} {x + w} {y + 8}", "none", stroke=lash, stroke_width=9,
                      stroke_linecap="round"),
                 path(f"M{x - 22} {y + 20}Q{x} {y + 13} {x + 22} {y + 20}", "none", stroke=skin[2], stroke_width=4,
                      opacity=0.6)]
        if lashes:
            parts.append(path(f"M{x + side * (w - 4)} {y}l{side * 12} -6", "none", stroke=lash, stroke_width=5,
                              stroke_linecap="round"))
        return "".join(parts)
    ry = EYE_RY + 5 if emotion == "Surprised" else EYE_RY
    iris = (21 if emotion == "Surprised" else 28) * size
    look = (5, 7) if emotion == "Sad" else (4, 3)
    ix, iy = x + look[0], y + look[1]
    _clips[0] += 1
    white = f"eye-{_clips[0]}"
    # The eyeball, shaded under its upper lid; the iris in layers: its dark rim, its colour, a glow below the pupil,
    # the pupil, and the glints of the light from the upper left: one large, one small below it.
    parts = [clip_path(white, ellipse(x, y, w, ry, "#000")),
             group(ellipse(x, y, w, ry, "#FFFDF6"), ellipse(x, y - ry, w + 4, 17, skin[2], opacity=0.35),
                   circle(ix, iy, iris, "#1A2630"), circle(ix, iy, iris - 2.5, f"iris-{k}"),
                   ellipse(ix, iy + iris * 0.45, iris * 0.6, iris * 0.35, "#fff", opacity=0.3),
                   circle(ix, iy, iris * 0.46, "#15121A"),
                   ellipse(ix, iy - iris * 0.8, iris, iris * 0.4, "#15121A", opacity=0.3), clip=white),
             ellipse(ix - iris * 0.34, iy - iris * 0.4, iris * 0.38, iris * 0.34, "#fff"),
             circle(ix + iris * 0.4, iy + iris * 0.34, iris * 0.16, "#fff", opacity=0.9)]
    lid = f"skin-{k}"
    outer, inner = x + side * (w + 3), x - side * (w + 3)
    if emotion == "Sad":
        # Heavy lids, drooping to the outside, and a tear.
        parts.append(path(f"M{inner} {y - 44}L{inner} {y - 10}Q{x} {y - 6} {outer} {y + 4}L{outer} {y - 44}Z", lid))
        parts.append(path(f"M{inner} {y - 10}Q{x} {y - 6} {outer} {y + 4}", "none", stroke=lash, stroke_width=7,
                          stroke_linecap="round"))
        if side == 1:
            parts.append(path(f"M{x + 14} {y + 34}q-10 18 0 25q10-7 0-25Z", "#9FD8F0")
                         + circle(x + 11, y + 52, 3, "#fff", opacity=0.8))
    elif emotion == "Angry":
        # Lids cut down towards the nose.
        parts.append(path(f"M{inner} {y - 44}L{inner} {y + 2}L{outer} {y - 20}L{outer} {y - 44}Z", lid))
        parts.append(line(f"M{inner} {y + 2}L{outer} {y - 20}", lash, 8))
    else:
        top = y - ry
        near, far = x - side * (w - 1), x + side * (w + 1)
        parts.append(path(f"M{near} {y - 4}Q{near} {top - 4} {x} {top - 2}Q{x + side * 26} {top - 2} {far} {y - 8}"
                          f"l{side * 9} -9", "none", stroke=lash, stroke_width=8, stroke_linecap="round"))
        if lashes:
            parts.append(path(f"M{x + side * 22} {top + 3}l{side * 10} -12M{x + side * 30} {top + 12}l{side * 14} -8",
                              "none", stroke=lash, stroke_width=5, stroke_linecap="round"))
    if emotion != "Angry":
        parts.append(path(f"M{x - 20} {y + ry + 4}Q{x} {y + ry + 10} {x + 20} {y + ry + 4}", "none", stroke=skin[2],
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
    tongue = "#E87A80"
    if emotion == "Happy":
        # Wide open: the upper teeth, the tongue, and the lower lip's light.
        return (path(f"M-40 {y - 8}Q0 {y + 2} 40 {y - 8}Q34 {y + 42} 0 {y + 44}Q-34 {y + 42} -40 {y - 8}Z", dark)
                + path(f"M-33 {y - 4}Q0 {y + 4} 33 {y - 4}L29 {y + 7}Q0 {y + 13} -29 {y + 7}Z", "#FFFDF6")
                + path(f"M-22 {y + 38}Q0 {y + 14} 22 {y + 38}Q0 {y + 46} -22 {y + 38}Z", tongue)
                + path(f"M-14 {y + 50}Q0 {y + 54} 14 {y + 50}", "none", stroke=lips, stroke_width=4, opacity=0.5))
    if emotion == "Sad":
        return path(f"M-24 {y + 12}Q0 {y - 8} 24 {y + 12}", "none", stroke=dark, stroke_width=8,
                    stroke_linecap="round")
    if emotion == "Surprised":
        return (ellipse(0, y + 12, 18, 24, dark) + path(f"M-13 {y - 2}Q0 {y - 8} 13 {y - 2}L11 {y + 3}Q0 {y}"
                                                          f" -11 {y + 3}Z", "#FFFDF6")
                + ellipse(0, y + 26, 11, 7, tongue))
    if emotion == "Angry":
        return (path(f"M-32 {y + 2}Q0 {y - 6} 32 {y + 2}L28 {y + 18}Q0 {y + 13} -28 {y + 18}Z", dark)
                + path(f"M-27 {y + 2}Q0 {y - 4} 27 {y + 2}L26 {y + 9}Q0 {y + 6} -26 {y + 9}Z", "#FFFDF6")
                + line(f"M0 {y - 3}V{y + 8}M-13 {y - 1}V{y + 8}M13 {y - 1}V{y + 8}", "#D8D0C4", 2))
    return (path(f"M-26 {y}Q0 {y + 18} 26 {y}", "none", stroke=dark, stroke_width=7, stroke_linecap="round")
            + path(f"M-14 {y + 14}Q0 {y + 20} 14 {y + 14}", "none", stroke=lips, stroke_width=4, opacity=0.6))


# Clothing shapes. Every body is BODY_GROWTH times as wide as the width its character gives, so that the shoulders
# span a little under twice the face, as in a bust.
BODY_GROWTH = 1.3
SHOULDER_Y = -450    # the top of the shoulders' round, beside the neck's foot at -530
ELBOW_Y = -220
_clips = [0]


def clipped(outline, *parts):
    """The parts, cut to the outline: for light and shade that must stay within a piece of cloth."""
    _clips[0] += 1
    name = f"cloth-{_clips[0]}"
    return clip_path(name, path(outline, "#000")) + group(*parts, clip=name)


def modelled(outline, fill, rim=10):
    """A piece of cloth rounded by the light from the upper left: a rim of light along its near edges, and its far
    side in shade."""
    body = path(outline, fill) + path(outline, "body-shade")
    return path(outline, fill) + clipped(outline, path(outline, "#FFF6E0", opacity=0.5), group(body, at=(rim, rim)))


def shoulders(width, top=-530):
    """The outline of a bust: sloping shoulders from the neck, rounded over the upper arms, a little wider at its
    foot."""
    w = width * BODY_GROWTH
    neck = 70
    y = SHOULDER_Y
    half = (f"C{-neck - 50} {top + 30} {-w + 110} {y - 22} {-w + 44} {y + 8}"
            f"C{-w - 6} {y + 34} {-w - 18} {y + 120} {-w - 16} {y + 230}L{-w - 6} 0")
    right = (f"L{w + 6} 0L{w + 16} {y + 230}C{w + 18} {y + 120} {w + 6} {y + 34} {w - 44} {y + 8}"
             f"C{w - 110} {y - 22} {neck + 50} {top + 30} {neck} {top}Z")
    return f"M{-neck} {top}" + half + right


def torso(width, fill, top=-530, **options):
    """The body, with the folds that the arms pull into the cloth below the shoulders."""
    w = width * BODY_GROWTH
    outline = shoulders(width, top)
    folds = "".join(path(f"M{side * (w - 40)} {SHOULDER_Y + 70}Q{side * (w - 90)} {SHOULDER_Y + 160} "
                         f"{side * (w - 70)} {SHOULDER_Y + 260}", "none", stroke="#1A2440", stroke_width=7,
                         opacity=0.14) for side in (-1, 1))
    return modelled(outline, fill) + path(outline, "none", **options) + folds


def limb(points, widths):
    """A closed outline around a bent line, as wide as `widths` at its points: shoulder, elbow and wrist."""
    left, right = [], []
    for i, ((x, y), r) in enumerate(zip(points, widths)):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        dx, dy = bx - ax, by - ay
        n = math.hypot(dx, dy)
        nx, ny = -dy / n * r, dx / n * r
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    (l0, l1, l2), (r0, r1, r2) = left, right
    f = lambda p: f"{p[0]:.1f} {p[1]:.1f}"
    return f"M{f(l0)}Q{f(l1)} {f(l2)}L{f(r2)}Q{f(r1)} {f(r0)}Z"


HAND_SIZE = 1.5
HELD_DROP = 20       # the hands and what they hold sit this much lower than the characters' figures say
SPREAD = 1.5         # how much further apart the larger hands hold things than the characters' `apart`


def arm_points(width, y, apart):
    w = width * BODY_GROWTH
    apart *= SPREAD
    return [(w - 52, SHOULDER_Y + 40), (w - 18, ELBOW_Y), (apart + 52, y + 16)], (56, 50, 40)


def sleeves(width, fill, y=-420, apart=46, cuff=None):
    """Arms hanging from the shoulders and bent at the elbows, so that the hands meet in front of the chest."""
    (shoulder, elbow, wrist), widths = arm_points(width, y + HELD_DROP, apart)
    return arm(-1, width, (-wrist[0], wrist[1]), fill, cuff) + arm(1, width, wrist, fill, cuff)


def arm(side, width, wrist, fill, cuff=None):
    """One sleeve from the shoulder on that side (-1 is the left) by the elbow to the wrist, where it ends in a cuff;
    it is creased at the elbow."""
    (shoulder, elbow, _), widths = arm_points(width, 0, 0)
    points = [(side * shoulder[0], shoulder[1]), (side * elbow[0], elbow[1]), wrist]
    cuff = cuff or "#1A2440"
    ex, ey = points[1]
    wx, wy = wrist
    angle = math.degrees(math.atan2(wy - ey, wx - ex))
    band = box(0, 0, 30, 2 * widths[2] + 8, 10, fill) + box(0, 0, 30, 2 * widths[2] + 8, 10, cuff,
                                                            opacity=0.22 if cuff == "#1A2440" else 1)
    outline = limb(points, widths)
    return (path(outline, "#1A2440", opacity=0.18, transform="translate(10 16)") + modelled(outline, fill, rim=8)
            + path(f"M{ex - side * 34} {ey - 30}q{side * 20} 10 {side * 22} 34", "none", stroke="#1A2440",
                   stroke_width=6, opacity=0.2)
            + group(band + box(-6, 0, 6, 2 * widths[2], 3, "#fff", opacity=0.25), at=(wx, wy), turn=angle))


def hand(skin, x, y, side, turn=0):
    """A hand closed round what it holds, fingers towards the middle, thumb on top; `side` is -1 for the left. The
    back of the hand ends in a row of knuckles; each finger is its own tapering shape, creased at its middle joint,
    lit along its top and shading the one below it, with its nail at the tip; the thumb lies over them."""
    light, mid, shadow = skin
    s = -side
    round_ = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    lengths = (30, 34, 31, 24)   # index to little finger, from the knuckles
    back = (f"M{-s * 30} -22Q{-s * 32} 22 {-s * 14} 30L{s * 8} 32Q{s * 14} 0 {s * 8} -28Q{-s * 10} -34 {-s * 30} -22Z")
    parts = [path(back, mid, stroke=INK, stroke_width=7, stroke_opacity=0.28, **round_), path(back, shadow,
             opacity=0.35, transform=f"translate({s * 4} 6)"), path(back, mid, opacity=0.6),
             ellipse(-s * 12, -8, 14, 12, light, opacity=0.4)]
    for i in reversed(range(4)):
        fy = -19 + 13 * i
        tip = s * (6 + lengths[i])
        bend = 3 + i        # the fingers curl a little more towards the little finger
        finger = f"M{s * 2} {fy}Q{s * (6 + lengths[i] * 0.6)} {fy - 2} {tip} {fy + bend}"
        parts += [path(finger, "none", stroke=INK, stroke_width=19 - i, stroke_opacity=0.3, **round_),
                  path(finger, "none", stroke=shadow, stroke_width=16 - i, **round_),
                  path(finger, "none", stroke=mid, stroke_width=12 - i, **round_),
                  line(f"M{s * 4} {fy - 4}Q{s * (6 + lengths[i] * 0.6)} {fy - 6} {tip - s * 4} {fy + bend - 4}",
                       light, 3, opacity=0.7, stroke_linecap="round"),
                  # the middle joint's crease, and the nail
                  line(f"M{s * (6 + lengths[i] * 0.55)} {fy - 5}q{-s * 3} 5 0 10", shadow, 2.5, opacity=0.8),
                  ellipse(tip - s * 2, fy + bend, 4, 4.5, "#FFF0E6", opacity=0.75)]
    # The knuckles, a row of light bumps across the back of the hand.
    parts += ["".join(ellipse(s * 5, -19 + 13 * i, 5, 5.5, light, opacity=0.6) for i in range(4)),
              line(f"M{-s * 10} -18Q{-s * 4} {2} {-s * 12} 20", shadow, 3, opacity=0.5)]
    thumb = f"M{-s * 16} -18Q{s * 4} -38 {s * 28} -32"
    parts += [path(thumb, "none", stroke=INK, stroke_width=23, stroke_opacity=0.3, **round_),
              path(thumb, "none", stroke=shadow, stroke_width=20, **round_),
              path(thumb, "none", stroke=mid, stroke_width=16, **round_),
              line(f"M{-s * 10} -24Q{s * 4} -40 {s * 24} -37", light, 4, opacity=0.65, stroke_linecap="round"),
              ellipse(s * 29, -33, 6, 4.5, "#FFF0E6", opacity=0.8)]
    return group(*parts, at=(x, y), turn=turn, scale=HAND_SIZE)


def hands(skin, y=-420, apart=46):
    """Two hands meeting in front of the chest. `skin` is the character's key or its three skin colours."""
    colours = PEOPLE_SKIN[skin] if isinstance(skin, str) else skin
    return hand(colours, -apart * SPREAD, y, -1) + hand(colours, apart * SPREAD, y, 1)


PEOPLE_SKIN = {}


def build():
    people = []

    nem = Character("NEM", skin=("#FFDDB9", "#F9C9A0", "#E6A47E"), hair=("#B9663C", "#7C3A2A"), eyes="#2A9C94",
                    brow="#7C3A2A")
    # A full bob whose ends flick outwards, in locks that the light picks out one by one.
    nem.back_hair = (path("M-168 -800Q-210 -680 -184 -560Q-176 -520 -150 -528Q-128 -512 -104 -540L-60 -600L60 -600"
                         "L104 -540Q128 -512 150 -528Q176 -520 184 -560Q210 -680 168 -800Z", "hair-NEM")
                     # the locks of the bob, parted by darker lines down to their ends
                     + line("M-170 -740Q-190 -640 -168 -538M-140 -700Q-150 -620 -128 -530M170 -740Q190 -640 168 -538"
                            "M140 -700Q150 -620 128 -530", "#7C3A2A", 5, opacity=0.5, stroke_linecap="round"))
    nem.top_hair = path("M-146 -716Q-158 -876 0 -884Q158 -876 146 -716Q130 -772 88 -792Q30 -764 -36 -790"
                        "Q-64 -768 -104 -758Q-128 -742 -146 -716Z", "hair-NEM")
    # Three locks a side, each tapering to an end that flicks outwards, the outermost the longest; and two short ones
    # falling from the parting, clear of the brows.
    locks = (("M-152 -806Q-182 -660 -176 -566Q-184 -540 -196 -526Q-160 -524 -146 -552Q-126 -640 -118 -806Z", 0.5),
             ("M-138 -806Q-158 -660 -150 -586Q-156 -560 -164 -546Q-132 -552 -126 -580Q-110 -660 -104 -806Z", 0.3),
             ("M-124 -806Q-132 -670 -124 -610Q-126 -594 -130 -582Q-106 -600 -104 -630Q-96 -690 -92 -806Z", 0.2))
    nem.front_hair = ("".join(group(
        "".join(path(outline, "hair-NEM", stroke="#7C3A2A", stroke_width=3, stroke_opacity=0.5)
                for outline, _ in locks)
        + line("M-156 -700Q-166 -630 -160 -570M-124 -700Q-132 -640 -128 -590", "#7C3A2A", 4, opacity=0.4)
        + "".join(gloss(f"M{-160 + 16 * i} -730Q{-168 + 16 * i} -690 {-164 + 16 * i} -650", 6,
                        shine if side == 1 else shine * 0.4) for i, (_, shine) in enumerate(locks)),
        scale=(side, 1)) for side in (-1, 1))
        + path("M-40 -800Q-70 -790 -92 -766Q-70 -776 -52 -778Q-60 -770 -62 -764Q-36 -780 -16 -798Z", "hair-NEM")
        + path("M10 -802Q50 -796 74 -770Q54 -778 38 -778Q44 -772 44 -766Q24 -782 -2 -798Z", "hair-NEM"))
    nem.front = ("".join(circle(x, y, 3.2, "#C8805E") for x, y in ((-82, -640), (-70, -650), (-92, -652),
                                                                      (-60, -636), (82, -640), (70, -650),
                                                                      (92, -652), (60, -636))))
    nem.hat = (path("M-160 -790Q-170 -880 -40 -905Q120 -915 165 -820Q170 -790 120 -790Q0 -800 -160 -790Z",
                    "gold") + ellipse(-10, -910, 18, 12, "#C98A2A")
               + path("M-140 -820Q-196 -910 -156 -962Q-130 -890 -120 -830Z", "#FFFFFF", opacity=0.95)
               + line("M-138 -826Q-158 -890 -154 -952", "#B8C8D8", 3))
    nem.lashes = True
    nem.strands = ("M-128 -700Q-132 -640 -118 -580", "M128 -700Q132 -640 118 -580")
    vest = "M-250 0L-262 -330Q-258 -440 -190 -482L-66 -512L-26 -380L-40 0Z"
    nem.clothes = (torso(215, "#FFFBEE", top=-520) + modelled(vest, "lagoon")
                   + group(modelled(vest, "lagoon"), scale=(-1, 1))
                   + "".join(line(f"M{side * 66} -512L{side * 26} -380L{side * 40} 0", "#1A5E6E", 8)
                             for side in (-1, 1))
                   + line("M-190 -482Q-170 -400 -160 -330", "#1A5E6E", 4, opacity=0.5)
                   + line("M190 -482Q170 -400 160 -330", "#1A5E6E", 4, opacity=0.5)
                   + path("M-60 -520L0 -470L60 -520L30 -420L0 -450L-30 -420Z", "coral")
                   + "".join(circle(x, y, 9, "gold") for x, y in ((-42, -300), (-44, -220), (-46, -140)))
                   + box(-120, -240, 70, 12, 4, "#1A5E6E")
                   # The satchel's strap, lit along its upper edge and stitched, and its brass buckle.
                   + line("M-164 -462L156 -52", "#1A2440", 30, opacity=0.2) + line("M-170 -470L150 -60", "#8A5A3C", 30)
                   + line("M-180 -462L140 -52", "#B27A52", 6, opacity=0.8)
                   + line("M-164 -478L156 -68", "#5E3A24", 4, opacity=0.6)
                   + line("M-170 -470L150 -60", "#D8B890", 3, dash="10 9", opacity=0.6)
                   + box(60, -220, 44, 40, 6, "none", stroke="#A86A22", stroke_width=9, transform="rotate(-40 60 -220)")
                   + box(60, -220, 44, 40, 6, "none", stroke="#E0A437", stroke_width=6, transform="rotate(-40 60 -220)")
                   + line("M44 -232L58 -248", "#FFE9A8", 4, opacity=0.9)
                   + arm(-1, 215, (-96, -300), "#FFFBEE", "#E9DEC6")
                   + arm(1, 215, (196, -440), "#FFFBEE", "#E9DEC6"))
    nem.collar = (path("M-70 -532L-8 -490L-60 -470Z", "#FFFBEE") + path("M70 -532L8 -490L60 -470Z", "#FFFBEE")
                  + path("M-62 -528Q0 -500 62 -528L40 -486Q0 -470 -40 -486Z", "coral")
                  + path("M-16 -490L-44 -410L0 -440L44 -410L16 -490Z", "coral") + circle(0, -492, 14, "#C44A3E"))
    nem.held = (hand(nem.skin, -70, -330, -1, turn=-30)
                + group(box(0, 0, 150, 100, 8, "#FFFDF4", stroke="#E2D2B0", stroke_width=3)
                        + path("M-75 -50L0 10L75 -50", "none", stroke="#E2D2B0", stroke_width=3)
                        + circle(0, 10, 14, "#CF3339") + circle(-4, 6, 5, "#F06A60"), at=(150, -560), turn=-16)
                + hand(nem.skin, 200, -508, 1, turn=24))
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
    cape = "M-336 -250Q-346 -440 -196 -500Q-100 -534 0 -526Q100 -534 196 -500Q346 -440 336 -250Q0 -170 -336 -250Z"
    knit = "".join(path(f"M{x - 14} {y}l14 14l14 -14", "none", stroke="#F7A88C", stroke_width=4, opacity=0.7)
                   for y in range(-470, -220, 34) for x in range(-300, 320, 40)
                   if abs(x) < 330 - (y + 470) * 0.1 and y < -190 - 0.0006 * x * x - 60)
    # Her forearms come out from under the capelet's edge to hold the mug, in knitted cuffs.
    forearms = "".join(
        path(limb([(side * 300, -236), (side * 262, -300), (side * 166, -378)], (48, 44, 38)), "#1A2440",
             opacity=0.18, transform="translate(8 12)")
        + modelled(limb([(side * 300, -236), (side * 262, -300), (side * 166, -378)], (48, 44, 38)), "plum", rim=8)
        + group(box(0, 0, 30, 84, 10, "#FBF1DC") + "".join(line(f"M{dx} -40V40", "#E4D6C0", 4) for dx in (-8, 2, 12)),
                at=(side * 170, -376), turn=side * -40)
        for side in (-1, 1))
    orl.clothes = (torso(250, "plum") + modelled(cape, "coral") + clipped(cape, knit) + forearms
                   + "".join(circle(-336 + 56 * i, -250 + 320 * (i / 12) * (1 - i / 12), 11, "#FBF1DC")
                             for i in range(13))
                   + "".join(circle(x, -522 + abs(x) * 0.18, 20, "#FBF1DC") for x in range(-90, 91, 30))
                   + "".join(circle(x, -514 + abs(x) * 0.18, 8, "#E4D6C0") for x in range(-90, 91, 30))
                   + ellipse(0, -470, 16, 22, "#3FA7A3", stroke="#E0A437", stroke_width=6)
                   + ellipse(-5, -478, 5, 7, "#fff", opacity=0.6)
)
    orl.held = group(
        ring(58, 0, 22, "#2E8A86", 10) + box(0, 0, 100, 104, 16, "#3FA7A3")
        + box(-4, 0, 88, 96, 14, "#E6F4EF") + box(22, 4, 30, 90, 12, "#B8D8D4", opacity=0.6)
        + box(-26, -6, 12, 70, 6, "#fff", opacity=0.7) + ellipse(0, -50, 50, 10, "#2E8A86")
        + ellipse(0, -49, 42, 7, "#6B3E24") + ellipse(-10, -51, 16, 3, "#A8744C")
        # Steam that curls away below her chin: the faces are drawn over whatever rises higher.
        + path("M-16 -60q-8-12 2-22M12 -62q-10-14 4-24q10-8 24-6", "none", stroke="#fff", stroke_width=6,
               opacity=0.45), at=(-8, -410), scale=1.5) + hands("MRS_ORLISH", y=-400, apart=74)
    people.append(orl)

    mro = Character("MR_ORLISH", skin=("#8A5A3C", "#74482F", "#5A3524"), hair=("#F4F2EE", "#C8C4D0"),
                    eyes="#3A2418", brow="#EDEAE4", lips="#6A3A30", face=(128, 134), body=290)
    mro.top_hair = path("M-130 -720Q-136 -760 -110 -780L110 -780Q136 -760 130 -720Q120 -730 100 -740L-100 -740"
                        "Q-120 -730 -130 -720Z", "hair-MR_ORLISH")
    mro.front_hair = path("M-80 -616Q-40 -650 0 -628Q40 -650 80 -616Q96 -580 70 -568Q40 -590 0 -590Q-40 -590 -70 -568"
                     "Q-96 -580 -80 -616Z", "hair-MR_ORLISH")
    mro.mouth_y = -600
    mro.hat = group(path("M-140 -760Q-150 -880 0 -890Q150 -880 140 -760Z", "#24385A")
               + path("M-150 -770Q0 -800 170 -760Q200 -740 150 -735Q0 -760 -150 -745Z", "#1A2A48")
               + path("M-100 -860Q0 -880 100 -860", "none", stroke="#3A5280", stroke_width=6), at=(0, -28))
    mro.clothes = (torso(290, "#F0E6D2") + "".join(
        path(f"M{x - 14} {y}Q{x} {y - 4} {x + 14} {y + 22}M{x + 14} {y}Q{x} {y - 4} {x - 14} {y + 22}", "none",
             stroke="#D4C6A8", stroke_width=6, opacity=0.8)
        for x in (-240, -120, 0, 120, 240) for y in range(-470, 0, 30))
                   + "".join(line(f"M{x} -480L{x + 8} 0", "#DCD0B4", 5) for x in (-175, -60, 60, 175))
                   + arm(-1, 290, (-138, -320), "#E8DCC4") + arm(1, 290, (196, -440), "#E8DCC4"))
    mro.collar = (path("M-104 -566Q0 -536 104 -566L112 -486Q0 -452 -112 -486Z", "#E4D8BE")
                  + "".join(line(f"M{x} {-548 + abs(x) * 0.1}L{x * 1.06} {-474 + abs(x) * 0.12}", "#CDBF9F", 5)
                            for x in range(-90, 91, 22))
                  + path("M-104 -566Q0 -536 104 -566", "none", stroke="#fff", stroke_width=6, opacity=0.4))
    # His big spanner, shouldered in his right hand; his left hand at his jumper's hem.
    mro.held = group(
        box(0, 0, 22, 190, 8, "steel") + path("M-30 -110Q-34 -70 0 -80Q34 -70 30 -110L14 -110L14 -92L-14 -92"
                                                    "L-14 -110Z", "steel") + box(-5, 0, 5, 170, 2, "#fff", opacity=0.5),
        at=(206, -520), turn=24, scale=1.6) + hand(mro.skin, 200, -508, 1, turn=10) + hand(mro.skin, -110, -350, -1,
                                                                                            turn=-36)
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
    ott.clothes = (path("M-100 -516L-150 -600Q0 -566 150 -600L100 -516Z", "#17406C")
                   + path("M-140 -588Q0 -556 140 -588", "none", stroke="#E0A437", stroke_width=5)
                   + torso(230, "cobalt") + path("M-40 -520L0 -300L40 -520Z", "#E6F4EF")
                   + line("M-120 -520L-20 -280M120 -520L20 -280", "#E0A437", 5)
                   + path("M-120 -520L-20 -280L-60 -520Z", "#1A4A7A") + path("M120 -520L20 -280L60 -520Z", "#1A4A7A")
                   + "".join(circle(x, y, 10, "gold") for x, y in ((-60, -250), (60, -250), (-56, -170), (56, -170)))
                   + line("M-40 -510Q-80 -400 -60 -340", "#E0A437", 4) + ring(-60, -320, 22, "#E0A437", 6)
                   + circle(-60, -320, 16, "#BFE6F0", opacity=0.7)
                   + sleeves(230, "cobalt", y=-420))
    # Her plait comes from behind her ear over the shoulder, in front of the arm, and is tied with a ribbon.
    plait = [(124 + 34 * t - 26 * t * t + 7 * (-1) ** i, -580 + 330 * t) for i, t in ((i, i / 12) for i in range(13))]
    ott.collar = ("".join(ellipse(0, 0, 32 - 8 * (y + 580) / 330, 22, "hair-OTTRA", at=(x, y), turn=-40 * (-1) ** i,
                                  stroke="#C8CCD8", stroke_width=3) for i, (x, y) in enumerate(plait))
                  + path("M124 -240l-44 -22l6 40ZM128 -240l44 -22l-6 40Z", "#2E6FB0")
                  + path("M122 -236l-14 40l14 -8l8 10Z", "#24588E") + circle(126, -240, 12, "#3F86C8")
                  + line("M112 -212Q124 -190 120 -168M136 -214Q130 -192 136 -170", "#F2F4F8", 10))
    # Her brass dividers, open, their points down.
    ott.held = hands("OTTRA") + group(line("M0 -70L-38 96M0 -70L38 96", "#7A8494", 12)
                                      + line("M0 -70L-38 96M0 -70L38 96", "steel", 8)
                                      + line("M-2 -62L-30 62", "#fff", 2.5, opacity=0.7)
                                      + line("M-24 20Q0 30 24 20", "gold", 5) + circle(0, -74, 17, "gold")
                                      + circle(-4, -78, 6, "#FFE792"), at=(40, -415), turn=10, scale=1.55)
    people.append(ott)

    tol = Character("TOLVER", skin=("#DDB084", "#C8936A", "#A4724C"), hair=("#3A3440", "#16121C"), eyes="#3A2A20",
                    brow="#1A1620", lips="#8E5048", face=(108, 146), body=210)
    tol.thin_brows = True
    # Hair that the sea wind has blown up into tufts, towards the right.
    tol.top_hair = path("M-124 -720Q-140 -880 10 -880Q140 -870 124 -720Q120 -800 60 -800Q20 -790 -30 -770"
                        "Q-90 -790 -124 -720Z"
                        "M-90 -850Q-70 -930 10 -912Q-30 -900 -40 -868Z"
                        "M-20 -872Q40 -956 118 -900Q66 -902 40 -866Z"
                        "M50 -862Q130 -900 156 -810Q124 -842 90 -838Z", "hair-TOLVER")
    tol.front_hair = path("M-30 -790Q-90 -790 -112 -768Q-96 -770 -80 -770Q-60 -770 -30 -790Z", "hair-TOLVER")
    tol.strands = ("M-100 -800Q-40 -860 40 -856", "M-30 -790Q20 -830 90 -820", "M0 -880Q50 -920 100 -900")
    scarf_end = "M46 -500Q70 -400 66 -240L112 -250Q116 -400 92 -506Z"
    tol.clothes = (torso(210, "#4A4E5A") + "".join(circle(-40, y, 9, "#2A2E38") for y in (-260, -180, -100))
                   + path("M-170 -480Q-160 -560 -110 -630L-40 -520Z", "#3A3E4A")
                   + path("M170 -480Q160 -560 110 -630L40 -520Z", "#3A3E4A")
                   + line("M-170 -480Q-160 -560 -110 -630", "#fff", 4, opacity=0.25)
                   + path("M-60 -520L-120 -460L-40 -300Z", "#3E424E") + path("M60 -520L120 -460L40 -300Z", "#3E424E")
                   + line("M-120 -460L-40 -300M120 -460L40 -300", "#6A6E7A", 4)
                   + box(150, -200, 90, 20, 4, "#3A3E4A")
                   + modelled(scarf_end, "moss", rim=6)
                   + "".join(line(f"M{50 + y * 0.02} {-440 + 60 * k}L{104 + y * 0.02} {-446 + 60 * k}", "#3E7A3A", 6)
                             for k, y in enumerate((0, 60, 120)))
                   + "".join(line(f"M{68 + 9 * k} -244l{-1 + k * 0.5} 26", "moss", 6) for k in range(6))
                   + arm(-1, 210, (-104, -310), "#4A4E5A") + arm(1, 210, (196, -440), "#4A4E5A"))
    # The scarf is wound twice round his neck; its end hangs down the front of the coat.
    tol.collar = (modelled("M-96 -556Q0 -520 96 -556L104 -500Q0 -462 -104 -500Z", "moss", rim=6)
                  + path("M-100 -528Q0 -490 100 -528", "none", stroke="#3E7A3A", stroke_width=6)
                  + "".join(line(f"M{x} {-540 + abs(x) * 0.12}L{x * 1.04} {-486 + abs(x) * 0.14}", "#7CB860", 3,
                                 opacity=0.6) for x in range(-80, 81, 20))
                  + modelled("M40 -520Q80 -530 100 -500Q96 -470 66 -466Q44 -480 40 -520Z", "moss", rim=5))
    # A brass spyglass, drawn out, held up in his right hand beside him; his left hand at his coat's lapel.
    spyglass = (box(-60, 0, 150, 46, 10, "#3A2A22") + box(-60, -12, 150, 8, 4, "#fff", opacity=0.15)
                + box(50, 0, 90, 38, 8, "gold") + box(120, 0, 70, 30, 6, "gold")
                + box(-132, 0, 18, 54, 6, "#E0A437") + box(6, 0, 14, 44, 4, "#A86A22")
                + box(86, 0, 12, 36, 4, "#A86A22") + ellipse(158, 0, 8, 15, "#BFE6F0")
                + box(80, -10, 120, 5, 2, "#fff", opacity=0.45))
    tol.held = (group(group(spyglass, at=(40, 0)), at=(204, -512), turn=-72, scale=1.25)
                + hand(tol.skin, 200, -508, 1, turn=10) + hand(tol.skin, -76, -340, -1, turn=-36))
    people.append(tol)

    hol = Character("MR_HOLCROFT", skin=("#FFD8C8", "#F4B4A0", "#DC8C7C"), hair=("#F09048", "#B85A24"),
                    eyes="#4A6A8A", brow="#C86A30", lips="#C05A5A", face=(130, 136), body=300, blush=0.6)
    # Ginger hair under the hat, and side whiskers down his cheeks to the jaw.
    hol.top_hair = path("M-136 -716Q-140 -772 -118 -790L118 -790Q140 -772 136 -716Q104 -752 0 -756Q-104 -752 -136 -716Z",
                        "hair-MR_HOLCROFT")
    hol.front_hair = "".join(group(
        path("M-138 -748L-104 -748Q-104 -670 -86 -616Q-90 -586 -100 -592Q-104 -570 -114 -580Q-120 -560 -128 -574"
             "Q-146 -620 -138 -748Z", "hair-MR_HOLCROFT")
        + line("M-126 -730Q-130 -660 -120 -590M-112 -724Q-114 -660 -102 -604", "#B85A24", 4, opacity=0.5,
               stroke_linecap="round")
        + gloss("M-130 -730Q-136 -680 -126 -630", 6, 0.4 if side < 0 else 0.15), scale=(side, 1)) for side in (-1, 1))
    hol.hat = (box(0, -870, 210, 190, 10, "#2A2A38") + box(0, -800, 212, 26, 4, "#A0303A")
               + path("M-170 -770Q0 -800 170 -770Q180 -760 160 -755Q0 -780 -160 -755Q-180 -760 -170 -770Z",
                      "#1E1E2A"))
    hol.clothes = (torso(300, "#2E3444") + path("M-110 -520L0 -280L110 -520L120 0L-120 0Z", "gold")
                   + path("M-40 -520L0 -470L40 -520Z", "#FFFBEE")
                   + path("M-70 -528L-180 -440L-120 0L-150 0L-210 -420L-90 -530Z", "#262B38")
                   + path("M70 -528L180 -440L120 0L150 0L210 -420L90 -530Z", "#262B38")
                   + "".join(circle(0, y, 9, "#A86A22") for y in (-240, -160, -80))
                   + arm(-1, 300, (-124, -320), "#2E3444", "#FFFBEE") + arm(1, 300, (196, -440), "#2E3444", "#FFFBEE"))
    hol.collar = path("M-40 -530Q0 -500 40 -530L20 -470Q0 -450 -20 -470Z", "#FFFBEE")
    # His gold watch, held up by its chain in his right hand for all to see; his left hand at his lapel.
    hol.held = (line("M196 -500Q204 -470 198 -432", "gold", 6) + group(
        circle(0, 0, 46, "gold") + circle(0, 0, 36, "#FFFBEE") + line("M0 0L0 -24M0 0L16 6", INK, 5)
        + ellipse(-16, -18, 12, 7, "#fff", opacity=0.6) + circle(0, -50, 10, "gold"), at=(198, -366), scale=1.2)
                + hand(hol.skin, 200, -508, 1, turn=10) + hand(hol.skin, -96, -350, -1, turn=-36))
    people.append(hol)

    mir = Character("MIRABEL_HOLCROFT", skin=("#FCE2CC", "#F2C4A4", "#DCA080"), hair=("#E27A3A", "#A0441E"),
                    eyes="#4E9A48", brow="#A0441E", face=(114, 136), body=220)
    mir.back_hair = curls("hair-MIRABEL_HOLCROFT", [(x, y, 46) for x, y in (
        (-140, -720), (-150, -640), (-130, -570), (140, -720), (150, -640), (130, -570))])
    mir.top_hair = curls("hair-MIRABEL_HOLCROFT", [(x, y, 50) for x, y in (
        (-110, -780), (-60, -830), (0, -845), (60, -830), (110, -780))])
    mir.hat = (box(0, -810, 250, 34, 14, "#5A3A2A") + circle(-52, -816, 36, "#C4822A") + circle(52, -816, 36, "#C4822A")
               + circle(-52, -816, 26, "#8AD0E0") + circle(52, -816, 26, "#8AD0E0")
               + ellipse(-60, -826, 8, 6, "#fff", opacity=0.7) + ellipse(44, -826, 8, 6, "#fff", opacity=0.7))
    mir.lashes = True
    mir.clothes = (torso(220, "#4A78A8") + path("M-150 0L-140 -400L-60 -400L-40 -300L40 -300L60 -400L140 -400"
                                                "L150 0Z", "#E8803A")
                   + line("M-100 -400L-110 -540M100 -400L110 -540", "#E8803A", 26)
                   + circle(-100, -400, 10, "#E0A437") + circle(100, -400, 10, "#E0A437")
                   + box(0, -220, 90, 60, 8, "#D06A28") + line("M-45 -250H45", "#F4A060", 4)
                   + line("M24 -300L30 -236", "#E0A437", 9) + line("M24 -300l-2 -14", "#2A2230", 5)
                   + "".join(line(f"M{x} -360L{x * 1.04} 0", "#C8601E", 4, dash="10 8") for x in (-130, 130))
                   + sleeves(220, "#4A78A8", cuff="#7AA6D4"))
    # A rolled plan, its end showing the coil of paper.
    mir.held = hands("MIRABEL_HOLCROFT") + group(
        box(0, 0, 280, 62, 30, "#F2F6FA") + box(0, 14, 270, 22, 11, "#C8D8E8", opacity=0.7)
        + box(0, -16, 250, 8, 4, "#fff") + ellipse(-140, 0, 16, 31, "#DDE6F0") + ring(-140, 0, 9, "#A8B8CC", 3)
        + line("M-90 -12H110M-60 4H80", "#4A78A8", 4, opacity=0.7) + box(30, 0, 14, 64, 3, "coral"),
        at=(0, -440), turn=-18, scale=1.15)
    people.append(mir)

    ros = Character("ROSAMEL_TREVANE", skin=("#E4AC7C", "#C98C5C", "#A86C44"), hair=("#4A2E24", "#24140E"),
                    eyes="#5A3418", brow="#2A1810", lips="#A04A48", face=(114, 142), body=225)
    ros.back_hair = (path("M110 -700Q170 -560 140 -380Q130 -330 110 -370Q140 -540 90 -640Z", "hair-ROSAMEL_TREVANE")
                     + gloss("M118 -660Q146 -560 134 -440", 5, 0.3))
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
                   + "".join(circle(x, -520 + 80 * (1 - (x / 90) ** 2) + 6, 7, "#FFFFFF") for x in range(-84, 85, 21))
                   + path("M-90 -440L-70 0L70 0L90 -440Q0 -400 -90 -440Z", "#D9708A", opacity=0.5)
                   + "".join(line(f"M-40 {y}L40 {y + 30}M40 {y}L-40 {y + 30}", "#FBF1DC", 4)
                             for y in (-380, -320, -260))
                   + sleeves(225, "rose", cuff="#FFFFFF")
                   + "".join(modelled(f"M{side * 180} -480Q{side * 300} -530 {side * 320} -400Q{side * 320} -320"
                                      f" {side * 250} -330Q{side * 200} -400 {side * 180} -480Z", "rose")
                             for side in (-1, 1)))
    ros.held = hands("ROSAMEL_TREVANE") + group(
        path("M-110 -10L110 -10L84 90L-84 90Z", "#C8924E") + path("M-90 -10Q0 -120 90 -10", "none",
                                                                  stroke="#A87438", stroke_width=10)
        + "".join(circle(x, y, 28, c) for x, y, c in ((-56, -20, "#D83A3A"), (0, -30, "#E8504A"), (52, -18, "#A8C840")))
        + "".join(line(f"M-100 {y}H100", "#A87438", 3) for y in (20, 50))
        + "".join(circle(x - 8, y - 10, 8, "#fff", opacity=0.5) for x, y in ((-56, -20), (0, -30), (52, -18))),
        at=(0, -430), scale=1.25)
    people.append(ros)

    edm = Character("SIR_EDMER_TREVANE", skin=("#F8DCCC", "#ECBCA8", "#CC9A88"), hair=("#FFFFFF", "#D4D4DE"),
                    eyes="#6A8AAA", brow="#FFFFFF", face=(112, 128), body=180, blush=0.6)
    edm.mouth_y = -620
    edm.front_hair = (path("M-96 -640Q-110 -520 -60 -440Q0 -380 60 -440Q110 -520 96 -640Q80 -600 40 -596Q0 -584 -40 -596"
                      "Q-80 -600 -96 -640Z", "hair-SIR_EDMER_TREVANE")
                 + path("M-70 -624Q-30 -640 0 -628Q30 -640 70 -624Q60 -606 0 -612Q-60 -606 -70 -624Z", "#ECECF2"))
    edm.hat = (path("M-200 -760Q0 -900 200 -760Q0 -800 -200 -760Z", "#1E2A4A") + circle(0, -800, 16, "gold")
               + path("M-200 -760Q-210 -740 -190 -744M200 -760Q210 -740 190 -744", "none", stroke="#E0A437",
                      stroke_width=6))
    edm.clothes = (torso(180, "red", top=-500) + line("M-60 -500L-70 0M60 -500L70 0", "#E0A437", 7)
                   + "".join(circle(x, y, 9, "gold") for x, y in ((-40, -300), (40, -300), (-40, -220), (40, -220)))
                   + sleeves(180, "red", cuff="#E0A437")
                   + "".join(ellipse(0, 0, 48, 20, "gold", at=(side * 160, -446), turn=side * 20)
                             + "".join(line(f"M{side * (128 + 13 * i)} {-440 + i * 5}l{side * 3} 30", "#D08A26", 7)
                                       for i in range(6)) for side in (-1, 1)))
    # His old brass speaking trumpet.
    edm.held = group(
        path("M-40 2L150 -34L170 44L-40 18Z", "gold") + path("M-40 4L150 -26L154 -8L-40 10Z", "#FFE792", opacity=0.6)
        + ellipse(162, 5, 24, 44, "#A86A22") + ellipse(166, 5, 16, 34, "#5A3A18") + box(-44, 10, 16, 26, 5, "#A86A22"),
        at=(-40, -430), turn=-20, scale=1.3) + hands("SIR_EDMER_TREVANE")
    people.append(edm)

    iso = Character("ISOLDE_VORNE", skin=("#8C5A3A", "#704028", "#502A18"), hair=("#5A4A4A", "#2A2020"),
                    eyes="#3A2010", brow="#1A1010", lips="#6A2A2A", face=(116, 140), body=250)
    # Long locs, black and grey, each rounded by the light along its left side and bound at its end.
    iso.back_hair = "".join(
        line(f"M{x} -720Q{x * 1.3} -580 {x * 1.2} -440", c, 26, stroke_linecap="round")
        + gloss(f"M{x - 6} -700Q{x * 1.3 - 6} -580 {x * 1.2 - 6} -470", 6, 0.3)
        + box(x * 1.2, -452, 32, 14, 6, "gold")
        for x, c in ((-150, "#3A3030"), (-110, "#8A8A90"), (-130, "#3A3030"), (150, "#3A3030"), (110, "#8A8A90"),
                     (130, "#3A3030")))
    iso.top_hair = path("M-130 -730Q-140 -870 0 -880Q140 -870 130 -730Q70 -780 0 -780Q-70 -780 -130 -730Z", "red")
    iso.front = (ring(-116, -610, 18, "gold", 6) + ring(116, -610, 18, "gold", 6)
                 + path("M-60 -600q-12 12 -24 14M60 -600q12 12 24 14", "none", stroke="#3A1A0C", stroke_width=4))
    iso.hat = path("M120 -800Q190 -820 200 -760Q170 -780 130 -760Z", "red")
    iso.lashes = True
    iso.clothes = (torso(250, "#5A3A86") + path("M-40 -520L0 -380L40 -520Z", "#E0A437")
                   + "".join(line(f"M{side * 60} -512L{side * 100} -150", "#E0A437", 6, opacity=0.8)
                             for side in (-1, 1))
                   + "".join(line(f"M{side * 250} -470Q{side * 290} -380 {side * 290} -250", "#3E2664", 6,
                                  opacity=0.6) for side in (-1, 1)))
    # Arms folded: the left forearm under the right, each hand closed on the other arm above its elbow.
    under = limb([(-300, -200), (-40, -250), (230, -300)], (52, 50, 42))
    over = limb([(300, -215), (40, -265), (-230, -245)], (54, 52, 44))
    iso.held = group(modelled(under, "#553578", rim=8) + hand(iso.skin, 250, -305, 1, turn=-80)
                     + modelled(over, "#6E4A9C", rim=8)
                     + path("M-150 -266Q0 -290 150 -300", "none", stroke="#E0A437", stroke_width=5, opacity=0.8)
                     + path("M-40 -290q20 20 40 20M60 -300q20 18 36 16", "none", stroke="#3E2664", stroke_width=5,
                            opacity=0.5)
                     + hand(iso.skin, -252, -250, -1, turn=80), at=(0, -130))
    people.append(iso)

    mar = Character("MR_MARDELL", skin=("#F6DCC4", "#E6BEA0", "#C89A7C"), hair=("#FFFFFF", "#D0D0DA"), eyes="#7A8A9A",
                    brow="#E4E4EC", lips="#A86A60", face=(108, 146), body=220)
    mar.top_hair = (ellipse(-112, -720, 30, 20, "hair-MR_MARDELL") + ellipse(112, -720, 30, 20,
                                                                                  "hair-MR_MARDELL")
                    + ellipse(-30, -820, 40, 16, "#fff", opacity=0.35))
    mantle = "M-306 -190Q-320 -450 -120 -526Q0 -500 120 -526Q320 -450 306 -190Q0 -110 -306 -190Z"
    mar.clothes = (torso(220, "#4C88C0") + modelled(mantle, "#7AB8E0")
                   + path("M-306 -190Q0 -110 306 -190", "none", stroke="#2E6A9E", stroke_width=16)
                   + path("M-300 -214Q0 -134 300 -214", "none", stroke="#FBF1DC", stroke_width=4, opacity=0.7)
                   + circle(0, -480, 18, "gold") + path("M-30 -520L0 -480L30 -520Z", "#FFFBEE")
                   + sleeves(220, "#4C88C0"))
    mar.held = (hands("MR_MARDELL") + group(box(0, 0, 120, 80, 8, "#FFFDF4", stroke="#E2D2B0", stroke_width=3)
                                             + path("M-60 -40L0 6L60 -40", "none", stroke="#E2D2B0", stroke_width=3)
                                             + circle(0, 6, 12, "#3F7FB8") + circle(-3, 3, 4, "#8CC0E8"),
                                             at=(0, -470), turn=8)
                + group(ellipse(0, 0, 62, 40, "#F4F6FA") + circle(-48, -30, 26, "#FFFFFF")
                        + path("M-70 -32L-92 -24L-70 -20Z", "#E8A040") + circle(-54, -36, 5, INK)
                        + path("M-10 -20Q40 -70 80 -40Q50 -10 -10 -20Z", "#DDE2EA")
                        + path("M50 10L100 20L60 30Z", "#DDE2EA"), at=(216, -540), scale=1.3))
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
    sor.clothes = (torso(220, "#F4ECD8") + clipped(shoulders(220), "".join(
        line(f"M{x} -540L{x * 1.1} 0", "#B0343A", 16) for x in (-270, -200, -130, -60, 60, 130, 200, 270)))
                   + path("M-40 -520L0 -300L40 -520Z", "#FFFFFF") + path("M-20 -500L0 -420L20 -500Z", "#2A6A8A")
                   + arm(-1, 220, (-104, -310), "#F4ECD8") + arm(1, 220, (196, -440), "#F4ECD8"))
    sor.collar = (path("M0 -515L-44 -540L-44 -490Z", "#2A6A8A") + path("M0 -515L44 -540L44 -490Z", "#2A6A8A")
                  + circle(0, -515, 10, "#1E5070"))
    # A folded paper fan, opened and raised beside his face in his right hand; his left hand at his waistcoat.
    sor.held = (group("".join(path(f"M0 0L{dx} -150L{dx + 30} -146Z", c) for dx, c in (
                    (-100, "#E8664F"), (-70, "#FBF1DC"), (-40, "#E8664F"), (-10, "#FBF1DC"), (20, "#E8664F"),
                    (50, "#FBF1DC")))
                    + "".join(line(f"M0 0L{dx + 15} -148", "#A84030", 2, opacity=0.5) for dx in range(-100, 51, 30))
                    + path("M-100 -150Q-30 -172 80 -146", "none", stroke="#A84030", stroke_width=5)
                    + circle(0, 0, 9, "gold"), at=(232, -540), turn=20, scale=1.1)
                + hand(sor.skin, 200, -508, 1, turn=10) + hand(sor.skin, -76, -340, -1, turn=-36))
    people.append(sor)
    for person in people:
        if person.key in ELDERS:
            person.iris, person.creases = 0.86, True
    return people


def main():
    sheet = Sheet(density=0.8)
    sheet.define('<filter id="portrait-lift" x="-20%" y="-20%" width="140%" height="140%"'
                 ' color-interpolation-filters="sRGB"><feGaussianBlur in="SourceAlpha" stdDeviation="9"/>'
                 '<feOffset dx="6" dy="12"/><feColorMatrix values="0 0 0 0 .1 0 0 0 0 .14 0 0 0 0 .24 0 0 0 .3 0"/>'
                 '<feComposite in="SourceGraphic"/></filter>')
    sheet.define('<filter id="lit" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">'
                 '<feOffset in="SourceAlpha" dx="8" dy="8" result="near"/>'
                 '<feComposite in="SourceAlpha" in2="near" operator="out"/><feGaussianBlur stdDeviation="2.5"/>'
                 '<feComposite in2="SourceAlpha" operator="in" result="rim"/>'
                 '<feOffset in="SourceAlpha" dx="-18" dy="-14" result="far"/>'
                 '<feComposite in="SourceAlpha" in2="far" operator="out"/><feGaussianBlur stdDeviation="9"/>'
                 '<feComposite in2="SourceAlpha" operator="in" result="shade"/>'
                 '<feFlood flood-color="#FFF4DC" flood-opacity="0.6"/><feComposite in2="rim" operator="in"'
                 ' result="light"/>'
                 '<feFlood flood-color="#3A1E3A" flood-opacity="0.3"/><feComposite in2="shade" operator="in"'
                 ' result="dark"/>'
                 '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="dark"/><feMergeNode in="light"/>'
                 '</feMerge></filter>')
    sheet.define(gradient("rim-light", ("#FFF6E0", 0.55), ("#FFF6E0", 0), ("#FFF6E0", 0), x2=0.7, y2=0.6))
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
