"""White glyphs for buttons, 96 units square. Tint them to use them on parchment."""

from sprites import *

sheet = Sheet("suits", density=1.5)


def stroke(outline, width=11, **options):
    return line(outline, WHITE, width, **options)


def solid(outline, **options):
    """A filled shape with softened corners; an inner contour is a hole."""
    return path(outline, WHITE, edge=(WHITE, 5), fill_rule="evenodd", **options)


def disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def person(x, y, scale):
    return group(circle(0, -17, 15, WHITE), solid("M-24 30Q-24 5 0 5T24 30Z"), at=(x, y), scale=scale)


ARROW = stroke("M-28 0H26M4-24L28 0 4 24", 13)
CHEVRON = stroke("M-12-28L16 0-12 28", 14)
SPEAKER = solid("M-35-11H-22L-3-28V28L-22 11H-35Z")
NOTES = (stroke("M-13 22V-24L27-32V14", 7) + solid("M-13-24L27-32V-20L-13-12Z") + ellipse(-22, 23, 12.5, 10, WHITE)
         + ellipse(18, 15, 12.5, 10, WHITE))
LOCK_BODY = solid("M-25-4H25V32H-25Z" + disc(0, 13, 9))
UNDO = stroke("M-12-15H9A21 21 0 0 1 9 27H-12", 12) + solid("M-33-15L-12-33V3Z")

GLYPHS = {
    "Plus": stroke("M-27 0H27M0-27V27", 15),
    "Minus": box(0, 0, 69, 15, 7.5, WHITE),
    "Close": stroke("M-23-23L23 23M23-23L-23 23", 15),
    "Tick": stroke("M-28 3L-9 23 29-22", 15),
    "Menu": stroke("M-28-23H28M-28 0H28M-28 23H28", 12),
    "Undo": UNDO,
    "Redo": group(UNDO, scale=(-1, 1)),
    "Play": solid("M-19-30L31 0-19 30Z"),
    "Pause": stroke("M-15-24V24M15-24V24", 17),
    "Skip": solid("M-32-22L-2 0-32 22ZM4-22L34 0 4 22Z"),
    "Home": solid("M0-33L36 0H25V31H10V9H-10V31H-25V0H-36Z"),
    "Replay": stroke("M27 10A28 28 0 1 1 16-21", 12) + solid("M34-6L6-9 28-33Z"),
    "Settings": solid(cog(36, 8, 9) + disc(0, 0, 14)),
    "Sound": SPEAKER + stroke("M11-12Q19 0 11 12M23-24Q40 0 23 24", 7),
    "SoundOff": SPEAKER + stroke("M14-11L35 11M35-11L14 11", 7),
    "Music": NOTES,
    "MusicOff": group(NOTES, opacity=0.6) + stroke("M-33-31L33 33", 7),
    "Bell": solid("M-30 19Q-21 10-21-6Q-21-29 0-29T21-6Q21 10 30 19Z") + stroke("M0-35V-30M-6 31Q0 36 6 31", 8),
    "Lock": LOCK_BODY + stroke("M-15-6V-17A15 15 0 0 1 15-17V-6", 9),
    "Unlock": LOCK_BODY + stroke("M-15-6V-20A15 15 0 0 1 14-25", 9),
    "ArrowRight": ARROW,
    "ArrowDown": group(ARROW, turn=90),
    "ArrowLeft": group(ARROW, turn=180),
    "ArrowUp": group(ARROW, turn=270),
    "Next": CHEVRON,
    "Back": group(CHEVRON, turn=180),
    "Clock": ring(0, 0, 32, WHITE, 8) + stroke("M0-18V2L14 10", 8),
    "Gift": solid("M-31-13H-6V-2H-31ZM6-13H31V-2H6ZM-26 8H-6V32H-26ZM6 8H26V32H6Z")
            + mirrored(stroke("M0-19C6-42 30-34 17-21", 6)),
    "Video": solid("M-35-25H35V25H-35ZM-12-18V18L20 0Z"),
    "Shop": stroke("M-37-28H-27L-17 14H25", 7) + solid("M-23-17H34L27 4H-18Z") + circle(-12, 28, 7, WHITE)
            + circle(21, 28, 7, WHITE),
    "Museum": solid("M0-34L34-15H-34ZM-33 28H33V31H-33Z") + stroke("M-24-3V17M-8-3V17M8-3V17M24-3V17", 9),
    "Book": mirrored(solid("M5-20Q18-30 35-25V22Q18 18 5 28Z")),
    "Map": solid("M-35-22L-16-29V22L-35 29ZM-8-29L8-22V29L-8 22ZM16-22L35-29V22L16 29Z"),
    "Wheel": ring(0, 0, 26, WHITE, 7) + around(8, stroke("M0-8V-37", 6)) + circle(0, 0, 10, WHITE),
    "Person": person(0, 0, 1.1),
    "Friends": person(-14, 3, 0.9) + group(person(22, -3, 0.7), opacity=0.8),
    "Share": stroke("M21-23L-22 0 21 23", 7) + path(disc(21, -23, 12) + disc(-22, 0, 12) + disc(21, 23, 12), WHITE),
    "Cloud": solid("M-20 22A15 15 0 0 1-21-8A21 21 0 0 1 19-10A16 16 0 0 1 20 22Z"),
    "Phone": box(0, 0, 42, 68, 8, "none", edge=(WHITE, 7)) + solid("M-19 24H19V31H-19Z") + stroke("M-5-27H5", 4),
    "Warning": solid("M0-33L37 30H-37ZM-6-14L-5 10H5L6-14Z" + disc(0, 20, 7)),
    "Info": circle(0, -26, 9, WHITE) + stroke("M-8-5H1V27M-11 28H13", 12),
    "Help": stroke("M-17-16C-17-38 20-37 18-15C17-4 0-4 0 10", 12) + circle(0, 30, 8, WHITE),
    "Crown": solid("M-28 16L-34-21-15-5 0-29 15-5 34-21 28 16ZM-27 26H27V29H-27Z"),
    "Mail": box(0, 0, 68, 50, 7, "none", edge=(WHITE, 7)) + stroke("M-31-20L0 5 31-20", 7),
    "Globe": ring(0, 0, 33, WHITE, 6) + ellipse(0, 0, 15, 33, "none", edge=(WHITE, 5))
             + stroke("M-30-11H30M-30 11H30", 5),
    "Exit": stroke("M2-30H-28V30H2M-6 0H32M18-15L33 0 18 15", 9),
    "Trash": solid("M-21-10H21L17 32H-17Z") + stroke("M-27-22H27M-8-31H8", 8),
    "Pencil": solid("M-30 30L-25 11 9-23 23-9-11 25ZM16-30L20-34 34-20 30-16Z"),
    "Search": ring(-7, -7, 22, WHITE, 9) + stroke("M11 11L30 30", 12),
    "Heart": use("heart", 0, 0, 0.8, WHITE),
    "Star": use("star-shape", 0, 3, 0.78, WHITE),
    "Flag": stroke("M-24-32V34", 8) + solid("M-22-28Q-8-35 4-28T30-28V4Q16 11 4 4T-22 4Z"),
    "Hammer": group(stroke("M0-10V38", 11), solid("M-24-32H16Q28-28 29-12H-24Z"), turn=40),
    "Cards": box(-12, 0, 38, 56, 6, WHITE, turn=-14, opacity=0.75) + box(12, 0, 40, 58, 6, WHITE, turn=10),
}

for name, glyph in GLYPHS.items():
    sheet.sprite(f"Icon{name}", 96, 96, group(glyph, fx="lift"))
sheet.print()
