"""Buttons, switches and the things that point or count."""

from sprites import *

sheet = Sheet()

# Name: face paint, colour of the side below it.
COLOURS = {
    "Moss": ("moss", "#35692F"),
    "Lagoon": ("lagoon", "#1E6876"),
    "Coral": ("coral", "#9E3038"),
    "Brass": ("gold", DARK_GOLD),
    "Plum": ("plum", "#3E2A52"),
    "Grey": ("ash", "#5C6778"),
}
TICK = "M-20 2L-6 17 22-17"


def slab(colour, width, height, radius):
    face, side = COLOURS[colour]
    return group(box(0, 5, width, height, radius, side, fx="lift"), box(0, -4, width, height, radius, face),
                 box(0, -4, width - 6, height - 6, radius - 3, "none", edge=("sheen", 3)))


def wide_button(colour):
    return slab(colour, 228, 114, 54) + box(0, -31, 184, 44, 22, "sheen", opacity=0.7)


def round_button(colour):
    return slab(colour, 116, 116, 58) + ellipse(0, -34, 37, 21, "sheen", opacity=0.75)


def hand():
    """A white glove whose fingertip is at the origin."""
    return group(
        path("M-15 12A15 15 0 0 1 15 12V62Q30 48 43 66Q58 56 68 76Q90 68 92 96V126Q92 156 72 174H4Q-14 160-46 116"
             "Q-56 98-42 91Q-30 87-15 108Z", "white", edge=("#8FA6BD", 2.5), fx="cut"),
        line("M15 62V88M43 67V92M68 77V98M26 122v24M46 122v24M65 122v20", "#AFC3D4", 3.5),
        box(38, 184, 92, 30, 12, "lagoon", fx="cut"), circle(64, 184, 7, "gold", fx="lift"), turn=-24, fx="float")


for name in COLOURS:
    sheet.sprite(f"Button{name}", 240, 136, wide_button(name), border=(66, 66, 66, 62))
    sheet.sprite(f"ButtonRound{name}", 128, 136, round_button(name), density=1.5)
sheet.sprite("ButtonRim", 264, 164, box(0, 5, 252, 144, 70, DARK_GOLD, fx="lift"), box(0, -2, 252, 144, 70, "gold"),
             box(0, 0, 232, 126, 61, "#8A5520"), border=(80, 80, 80, 78))
sheet.sprite("ButtonMedallion", 184, 192, circle(0, 5, 86, DARK_GOLD, fx="lift"), circle(0, -2, 86, "gold"),
             circle(0, -2, 74, "#1E6876"), circle(0, 0, 71, "cove"), ellipse(0, -40, 46, 26, "sheen", opacity=0.5))
sheet.sprite("ButtonClose", 112, 116, circle(0, 1, 52, "gold", fx="lift"),
             group(round_button("Coral"), line("M-21-25L21 17M21-25L-21 17", WHITE, 15, fx="lift"), scale=0.76))
sheet.sprite("ButtonPlus", 64, 68,
             group(round_button("Moss"), line("M-26-4H26M0-30V22", WHITE, 16, fx="lift"), scale=0.48), density=2)

for name, fill in (("Badge", "coral"), ("BadgeInk", "ink"), ("BadgeMoss", "moss")):
    sheet.sprite(name, 76, 76, use("badge", 0, 0, 1.5, fill), border=(37, 0, 37, 0))

for name, fill, shade in (("ToggleOn", "bar", "#35692F"), ("ToggleOff", "#D9C49C", "#B39868")):
    sheet.sprite(name, 152, 80, box(0, 2, 148, 74, 37, WHITE), box(0, -1, 148, 74, 37, shade),
                 box(0, 1, 140, 64, 32, fill), border=(40, 0, 40, 0))
sheet.sprite("ToggleKnob", 84, 88, circle(0, 3, 36, DARK_GOLD, fx="lift"), circle(0, -1, 36, "gold"),
             use("pearl", 0, -1, 0.78))
sheet.sprite("Checkbox", 80, 80, box(0, 0, 74, 74, 18, "gold", fx="lift"), box(0, 0, 62, 62, 13, "#E3C48E"),
             box(0, 2, 60, 57, 12, "paper"))
sheet.sprite("Checkmark", 80, 80, line(TICK, WHITE, 21, scale=1.15, fx="lift"), line(TICK, "moss", 13, scale=1.15))
sheet.sprite("ScrollThumb", 24, 64, box(0, 0, 20, 60, 10, "gold"), border=(0, 14, 0, 14))
sheet.sprite("PageDot", 36, 36, circle(0, 0, 13, "#D9C49C"))
sheet.sprite("PageDotOn", 36, 36, circle(0, 0, 14, "coral", fx="lift"))
sheet.sprite("Spinner", 144, 144,
             (use("pearl", *polar(52, i * 36), 0.14 + i * 0.027, opacity=f"{0.25 + i * 0.083:.2f}", fx="lift")
              for i in range(10)))

sheet.sprite("Coin", 104, 104, use("coin", -1, -3, 1.08, fx="lift"), density=2)
sheet.sprite("Pearl", 104, 104, use("pearl-icon", 0, -1, 1.02, fx="lift"), density=2)
sheet.sprite("PearlBare", 80, 80, use("pearl", 0, -1, fx="lift"), density=1.5)
sheet.sprite("Shell", 72, 64, use("shell", 0, 0, 1.15, "gold"), density=1.5)
for name, symbol in (("Star", "star"), ("StarEmpty", "star-socket")):
    sheet.sprite(name, 116, 116, use(symbol, 0, 1, fx="lift"), density=1.5)
    sheet.sprite(f"{name}Big", 272, 272, use(symbol, 0, 2, 2.35, fx="lift"))

sheet.sprite("TutorialHand", 240, 240, hand(), centre=(84, 96), pivot=(0.15, 0.9))
sheet.sprite("TutorialArrow", 140, 168,
             path("M-24-68H24V-4H54L0 64-54-4H-24Z", "gold", edge=(PARCHMENT, 7), fx="float"),
             shine("M-13-57V6H-32", 5), centre=(0, 4), pivot=(0.5, 0.1))
sheet.sprite("TutorialRing", 160, 160, ring(0, 0, 68, WHITE, 12, fx="blur", opacity=0.7), ring(0, 0, 68, WHITE, 6))
# The dark screen of a lesson: the hole's edge column is stretched over the screen, so it must be shade all down.
SHADE = "#14203A"
sheet.define(gradient("lesson-hole", *((SHADE, 0),) * 3, (SHADE, 0.22), (SHADE, 0.6), (SHADE, 0.72), radial=True, r=0.5))
sheet.sprite("TutorialHole", 256, 256, box(0, 0, 256, 256, 0, "lesson-hole"),
             ring(0, 0, 66, "#FFE9A8", 5, fx="blur", opacity=0.55))
sheet.sprite("TutorialShade", 64, 64, box(0, 0, 64, 64, 0, SHADE, opacity=0.72))
sheet.sprite("NextArrow", 68, 60, path("M-22-18H22L0 17Z", "coral", edge=(CORAL, 10), fx="cut"))
sheet.print()
