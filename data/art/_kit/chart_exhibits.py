"""Exhibits 16 to 30 of the museum, at the same scale as the first fifteen."""

from harbour_exhibits import base
from sprites import *

DEFINITIONS = (clip_path("in-globe", circle(0, -22, 88, WHITE)), clip_path("in-chart", box(0, -24, 196, 128, 0, WHITE)),
               gradient("amber", "#FFE98A", "#F7B03C", "#C8641E", radial=True, cx=0.42, cy=0.42, r=0.65),
               gradient("aurora", ("#C88CF0", 0), ("#6CF0C0", 0.6), "#A8FFD0"))


def moth_in_amber():
    wings = mirrored(path("M3-6Q30-44 50-30Q52-4 6 2Z", "#7A3C1C"), path("M3 2Q40 0 34 24Q16 38 3 8Z", "#94501E"),
                     circle(33, -21, 6, "#F7B03C"), circle(21, 16, 4, "#F7B03C"),
                     line("M1-16Q4-32 14-36", "#5A2E1A", 2))
    claw = line("M6 72Q50 70 62 30", "gold", 9, fx="cut")
    return group(base(120), box(0, 78, 20, 24, 6, "gold", fx="cut"), circle(0, -24, 96, "glow"),
                 path("M-10-104Q44-108 68-56Q86-6 56 40Q30 70-16 64Q-70 52-76-8Q-74-90-10-104Z", "amber", fx="cut"),
                 group(wings, ellipse(0, 0, 5, 19, "#5A2E1A"), at=(-2, -18), turn=-14, opacity=0.9),
                 shine("M-58-34Q-52-76-20-88", 7, 0.7), ring(38, 24, 4, "#FFE98A", 1.5),
                 ring(26, -76, 3, "#FFE98A", 1.5),
                 mirrored(claw), box(0, 58, 9, 36, 4.5, "gold", fx="cut"))


def model_ship():
    def mast(x, top, width):
        sails = (path(f"M{x - half} {y}H{x + half}Q{x + half + 9} {y + drop / 2} {x + half + 2} {y + drop}"
                      f"Q{x} {y + drop - 9} {x - half + 2} {y + drop}"
                      f"Q{x - half + 7} {y + drop / 2} {x - half} {y}Z", "paper", fx="cut")
                 for y, half, drop in ((top + 20, width * 0.7, 34), (top + 58, width, -top - 34)))
        return group(box(x, (top + 44) / 2, 4, 44 - top, 2, TIMBER), sails, path(f"M{x} {top}l22 6-22 7Z", CORAL))

    return group(base(150), mirrored(box(36, 82, 10, 20, 2, "gold")), line("M116 20L30-98-34-112-98 22", SAND, 1.5),
                 path("M54-54L108 18 66 22Q68-16 54-54Z", "paper", fx="cut"),
                 path("M-62-44L-98 16H-62Z", "paper", fx="cut"),
                 mast(-32, -116, 30), mast(30, -100, 26), line("M80 36L118 20", TIMBER, 5),
                 path("M-102 22H-62L-56 38H60L98 30Q84 78 50 78H-66Q-96 66-102 22Z", "timber", fx="cut"),
                 line("M-94 46Q0 56 88 46", DEEP_SEA, 11), line("M-70 48Q0 55 70 48", PALE_GOLD, 5, dash="0 20"),
                 line("M-78 66H68", "#5F3A24", 2, opacity=0.5))


def geared_lens():
    def gear(x, y, radius, fill):
        return group(path(cog(radius, 10, radius * 0.24), fill, fx="cut"), ring(0, 0, radius * 0.48, DARK_GOLD, 2.5),
                     circle(0, 0, 5, "steel"), at=(x, y))

    return group(base(170), line("M-24 84L-72 6-30-40", "gold", 13, fx="cut"),
                 line("M-4 76L-54 0", "steel", 5, fx="lift"),
                 gear(22, 70, 20, "copper"), gear(-24, 62, 31, "gold"), gear(-72, 6, 25, "copper"),
                 circle(34, -48, 60, "sea-glass"), use("rank-A", 34, -48, 0.9, DEEP_SEA, opacity=0.5),
                 circle(34, -48, 60, "glass"),
                 ring(34, -48, 61, "gold", 12, fx="cut"), shine("M-8-56Q-2-86 26-92", 7, 0.8),
                 use("rivet", -28, -41, 1.3))


def spiral_stone():
    spiral = "M0 0a7 7 0 0 1 14 0a14 14 0 0 1-28 0a21 21 0 0 1 42 0a28 28 0 0 1-56 0a35 35 0 0 1 70 0Q42 40 10 58"
    heather = group(line("M0 0L-10-34M0 0L4-42M0 0L16-30", "#4A7238", 2.5),
                    line("M-6-20L-11-38M2-24L4-46M10-18L18-34", "#B878C0", 8, dash="0 7"))
    return group(path("M-72 104Q-84 10-56-70Q-36-118 12-112Q58-100 68-40Q84 40 72 104Z", "ash", fx="cut"),
                 path("M30-106Q60-92 68-40Q84 40 72 104H48Q66 0 30-106Z", INK, opacity=0.14),
                 line(spiral, "#E0E6EA", 7, at=(-7, -12)), line(spiral, "#5C6778", 7, at=(-8, -14)),
                 line("M-46 52v.1M-36 66v.1M-20 74v.1", "#5C6778", 8),
                 path("M-58-64Q-38-122 14-114Q36-110 44-96Q30-86 20-92Q8-76-10-86Q-18-64-36-72Q-42-52-58-64Z", "moss",
                      fx="cut"),
                 path("M-98 112Q-96 86-70 88Q-52 74-34 92Q0 82 22 94Q50 76 68 90Q96 86 98 112Z", "moss", fx="cut"),
                 group(heather, at=(-78, 96)), group(heather, at=(74, 98), scale=0.85))


def jade_teapot():
    def cup(x):
        return group(path("M-24 0H24Q22 32 8 34H-8Q-22 32-24 0Z", "jade", fx="cut"),
                     ellipse(0, 0, 24, 6, "#9A6220", edge=("gold", 2.5)), at=(x, 66))

    return group(box(0, 105, 230, 14, 7, "red", fx="cut"), line("M-40-22C-54-112 54-112 40-22", "timber", 9, fx="cut"),
                 line("M-22-82Q0-94 22-82", SAND, 11, dash="3 5", stroke_linecap="butt"),
                 path("M-58 56Q-92 48-94 6Q-96-8-110-16L-92-22Q-76-12-74 6Q-70 20-56 16Z", "jade", fx="cut"),
                 box(0, 92, 70, 14, 5, "#35876E"),
                 ellipse(0, 30, 72, 62, "jade", fx="cut"),
                 path("M-38-22Q0-54 38-22Q0-12-38-22Z", "jade", edge=("gold", 3), fx="lift"),
                 circle(0, -44, 9, "gold", fx="lift"),
                 line("M-36 40C-44 16-14 8-8 26C0 4 34 14 24 34C44 30 44 54 26 54H-24M-8 26Q-6 38-18 36", "gold", 3.5),
                 shine("M-56 20Q-52 0-38-8", 6), cup(-84), cup(84))


def quill():
    feather = group(path("M0-36C-34-66-26-100-22-112L-10-104-18-124Q-8-152 8-168Q30-128 24-100L12-92 24-86Q20-56 0-36Z",
                         "white", fx="cut"),
                    line("M0 20V-40Q0-110 7-152", "#A9BCCB", 3.5),
                    line("M0-60l-14-18M1-84l-12-14M0-58l12-16M3-112l12-16", "#BDD3E0", 2),
                    at=(-8, 40), turn=24)
    return group(box(0, 105, 190, 14, 6, "walnut", fx="cut"), box(58, 84, 66, 30, 3, "paper", fx="lift"),
                 line("M27 71L58 88 89 71", SAND, 2),
                 circle(58, 87, 6, "red"), feather,
                 path("M-26 34H10V44Q36 50 36 72V90Q36 99 26 99H-42Q-52 99-52 90V72Q-52 50-26 44Z", "cobalt", fx="cut"),
                 box(-8, 32, 46, 13, 5, "gold", fx="cut"), box(-8, 76, 44, 26, 4, "paper"), use("dove", -8, 77, 0.2),
                 shine("M-43 80Q-44 58-30 54", 4))


def giant_pearl():
    lip = "M-112 46q19 26 37 8q19 30 38 8q19 26 37 4q18 22 37-4q19 22 38-8q18 18 37-8"
    return group(use("shell", 0, -10, 4.1, "lagoon"), use("shell-shape", 0, 0, 3.3, "rose"),
                 ellipse(0, 50, 110, 24, "rose"),
                 circle(0, 4, 84, "glow"), use("pearl", 0, 10, 1.45, fx="lift"),
                 path(lip + "Q96 112 0 112T-112 46Z", "lagoon", fx="cut"),
                 line(lip, FOAM, 6),
                 line("M-74 66L-54 98M-36 76L-26 104M0 78V106M36 76L26 104M74 66L54 98", "#1E6876", 3, opacity=0.6),
                 sparkles(WHITE, (38, -26, 1.6)))


def polished_plate():
    engraving = "#7A3820"
    coast = "M-92-20Q-66-40-50-18T-14-30T22-48T58-36T92-50"
    return group(line("M-60-76L0-112 60-76", DARK_GOLD, 3), use("rivet", 0, -112),
                 box(0, 8, 232, 180, 10, "walnut", fx="cut"),
                 box(0, 8, 206, 154, 4, "copper", fx="lift"), path(coast + "V-62H-92Z", engraving, opacity=0.3),
                 line(coast, engraving, 3),
                 box(0, 8, 186, 138, 0, "none", edge=(engraving, 2)),
                 line("M-92 0Q-60-14-46 4T0-8T92-28M-30 62Q-20 20 8 20", engraving, 2, dash="1 6"),
                 group(around(4, path("M0-24L5 0H-5Z", engraving)), ring(0, 0, 14, engraving, 1.5), at=(-60, 46)),
                 line("M4 50l6 6m0-6l-6 6M72 54l6 6m0-6l-6 6M70-6l6 6m0-6l-6 6", engraving, 2),
                 ellipse(40, 24, 42, 32, "glow"), ellipse(40, 24, 24, 17, "#FFE6C8", opacity=0.85),
                 sparkles(WHITE, (50, 14, 1.7)),
                 mirrored(use("rivet", 108, -74, 0.7), use("rivet", 108, 90, 0.7)))


def aurora_globe():
    fir = path("M0-44L13-20H7L18 2H-18L-7-20H-13Z", "#2E6E68")
    flakes = (circle(x, y, 2, WHITE)
              for x, y in ((-56, -20), (-30, -44), (20, -30), (56, -50), (40, -84), (-16, -92), (68, -10), (-66, -56)))
    scene = group(circle(0, -22, 88, "ink"), path("M-90-70Q-40-120 0-90T90-110V-60Q40-30 0-52T-90-30Z", "aurora"),
                  path("M-90 30Q-30 8 20 24T90 20V80H-90Z", "white"), group(fir, at=(-54, 24)),
                  group(fir, at=(56, 26), scale=0.8),
                  box(0, 16, 52, 36, 2, "red"), box(16, -20, 8, 18, 1, "#8499B2"),
                  path("M-34 2L0-28 34 2Z", "white", edge=(WHITE, 4)),
                  box(-10, 16, 13, 13, 2, "#FFD75E"), box(12, 23, 12, 22, 2, "#5A2438"), flakes, clip="in-globe")
    return group(scene, circle(0, -22, 88, "glass", edge=("#DFF6F4", 3), opacity=0.6), shine("M-72-40Q-64-80-28-94", 7),
                 path("M-58 52H58L78 104H-78Z", "walnut", fx="cut"), box(0, 54, 124, 12, 6, "gold", fx="cut"),
                 box(0, 105, 166, 14, 6, "gold", fx="cut"),
                 group(around(6, line("M0 0V-13M-4-11L0-7 4-11", FOAM, 2)), at=(0, 79)))


def sextant():
    ticks = (group(line("M0 172v9", "#5A3826", 1.6), turn=turn) for turn in range(-30, 31, 4))
    icicles = (path(f"M{x - 5} {y}l5 {length} 5-{length}Z", "#DFF6F4")
               for x, y, length in ((-70, 80, 20), (-52, 88, 26), (60, 86, 18), (78, 76, 24)))
    frame = group(line("M-88 152L0 0 88 152M-56 98H56", "gold", 11, fx="cut"), ring(0, 126, 26, "gold", 7, fx="lift"),
                  line("M-100 145A176 176 0 0 0 100 145", "gold", 24, fx="cut"), ticks,
                  group(box(0, 92, 13, 190, 5, "copper", fx="cut"), box(0, 178, 32, 30, 5, "copper", fx="cut"),
                        circle(0, 178, 8, "steel"), turn=-12),
                  circle(0, 0, 18, "gold", fx="cut"), box(0, -8, 18, 32, 3, "day", edge=(DARK_GOLD, 3), turn=14),
                  at=(0, -88))
    return group(icicles, frame, box(-62, -26, 20, 30, 3, "day", edge=(DARK_GOLD, 3), fx="lift"),
                 box(52, -26, 76, 22, 4, "ink", fx="cut"),
                 box(16, -26, 12, 30, 3, "gold", fx="lift"), box(98, -26, 22, 15, 3, "gold", fx="lift"),
                 line("M28-38H84M-104 48Q-92 50-82 60", "#EAF8FA", 6, dash="14 5 4 6"),
                 sparkles(WHITE, (-84, 24, 1.2), (26, -92, 1), (98, 44, 0.9)))


def sounding_lead():
    def rope(outline):
        return line(outline, "#DDBB84", 12, fx="cut") + line(outline, "#B38C58", 11, dash="2 8", stroke_linecap="butt")

    def tag(x, y, fill):
        return path(f"M{x - 6} {y - 7}h12l3 26-9-6-9 6Z", fill, fx="lift")

    return group(ellipse(0, 62, 84, 20, "#6E4A2C"), rope("M-86 60A86 22 0 0 1 86 60"),
                 path("M-13-66H13L32 70Q0 82-32 70Z", "ash", fx="cut"),
                 path("M5-66H13L32 70Q22 75 12 76Z", INK, opacity=0.2),
                 ring(0, -78, 13, "ash", 9, fx="cut"), shine("M-8-50L-19 40", 4, 0.5),
                 line("M-8 6H8M0 6V28", "#5C6778", 4),
                 (rope(f"M-{half} {y}A{half} 22 0 0 0 {half} {y}") for half, y in ((98, 84), (94, 72), (88, 60))),
                 rope("M4-90C50-130 70-70 62-30S84 30 88 58"), tag(62, -40, "red"), tag(72, 18, "paper"),
                 tag(-48, 80, "cobalt"), tag(30, 82, "red"))


def ember_crystal():
    def half(**options):
        def rind(radius):
            return polygon(polar(radius * (1 - i * 5 % 3 * 0.08), i * 32.7) for i in range(11))

        shards = (group(path("M0 0L-10-34 0-48 10-34Z", "#FFC04A"), path("M0 0V-48L10-34Z", "#E8602C"), at=(x, 44),
                        turn=turn,
                        scale=size, fx="lift")
                  for x, turn, size in ((-14, -48, 1), (16, 44, 1.1), (-8, -20, 1.6), (8, 14, 1.9), (-4, -4, 1)))
        return group(path(rind(82), "iron", edge=("#2F4062", 6), fx="cut"), path(rind(68), "#9A8CA4"),
                     path(rind(62), "#5A1E28"),
                     around(13, path("M-9-54L0-38 9-54Z", "#C8442C")), circle(0, 10, 54, "glow", opacity=0.8), shards,
                     **options)

    return group(base(210), ellipse(4, 84, 88, 13, "red", fx="cut"), circle(-20, -4, 100, "glow", opacity=0.6), half(at=(-26, -4), scale=(1, 1.16), turn=-8),
                 half(at=(66, 38), scale=(0.52, 0.64), turn=20), sparkles(WHITE, (-44, -28, 1.4), (72, 28, 0.9)))


def orrery():
    def planet(x, y, drop, radius, fill):
        return line(f"M0 {drop}H{x}V{y}", "gold", 5, fx="lift") + circle(x, y, radius, fill, fx="cut")

    return group(path("M-56 112Q-40 84-14 80H14Q40 84 56 112Z", "walnut", fx="cut"),
                 box(0, 20, 11, 124, 4, "gold", fx="cut"),
                 path(cog(50, 16, 8), "gold", at=(0, 76), scale=(1, 0.3), fx="cut"),
                 path(cog(32, 12, 7), "copper", at=(0, 64), scale=(1, 0.3), fx="cut"),
                 ellipse(0, -26, 112, 34, "none", edge=("gold", 3.5), turn=-8), planet(-90, -14, 50, 21, "cobalt"),
                 path("M-102-24Q-90-32-84-22T-92-8-102-24ZM-80-8q8-4 6 6q-6 4-6-6Z", "#7DB85A"),
                 line("M-90 18H-56V4", "gold", 3), circle(-56, 0, 8, "white", fx="lift"),
                 planet(94, -44, 38, 15, "coral"), ellipse(94, -44, 24, 6, "none", edge=(PALE_GOLD, 3), turn=-4),
                 planet(54, 2, 26, 10, "jade"),
                 circle(0, -62, 58, "glow"),
                 group(around(12, path("M-9-32L0-52 9-32Z", BRASS)), at=(0, -62), fx="lift"),
                 circle(0, -62, 35, "flame", fx="lift"),
                 mirrored(line("M6-66q5-5 10 0", DARK_GOLD, 2.5)), line("M-9-52Q0-44 9-52", DARK_GOLD, 2.5))


def great_lens():
    prisms = (box(0, y, width, 17, 8, "sea-glass", edge=("#DFF6F4", 2))
              for y, width in ((-88, 66), (-72, 104), (-56, 130), (-40, 146), (-24, 156), (-8, 160), (8, 160),
                               (24, 156), (40, 148), (56, 136), (72, 120)))
    return group(circle(0, -8, 118, "glow"), prisms, circle(0, -8, 76, "glow"),
                 mirrored(line("M22-96C74-60 72 40 46 80", "gold", 5, fx="lift")),
                 circle(0, -8, 44, "flame", edge=("gold", 5), fx="lift"), ring(0, -8, 33, WHITE, 2.5, opacity=0.8),
                 ring(0, -8, 21, WHITE, 2.5),
                 path("M-34-94Q0-122 34-94Z", "gold", fx="cut"), circle(0, -112, 7, "gold"),
                 box(0, 84, 132, 12, 5, "gold", fx="cut"),
                 base(160, "sea"), sparkles(WHITE, (0, -8, 2.4), (-56, -48, 1)))


def nems_chart():
    shore = ((-90, 22), (-78, 6), (-62, 12), (-50, -6), (-36, -18), (-20, -10), (-6, 4), (10, -6), (20, -26), (34, -40),
             (50, -32), (62, -46), (74, -62), (88, -70))
    land = polygon(((-100, 30), *shore, (100, -72), (100, -90), (-100, -90)))
    hills = (path(f"M{x - 10} {y}l10-15 10 15Z", "#4A8642") for x, y in ((-74, -40), (-58, -52), (-12, -50), (4, -60)))
    chart = group(box(0, -24, 196, 128, 0, "day"), path(land, "#A5C77A", edge=(SAND, 7)), hills,
                  line("M-70 34Q0 30 30 2T88-40", CORAL, 2, dash="1 5"), use("wild-emblem", 70, 14, 0.36),
                  line("M22 20l5 5m0-5l-5 5M32 24l5 5m0-5l-5 5", INK, 1.6),
                  (use("star", x, y, 0.13) for x, y in shore), clip="in-chart")
    return group(box(0, -4, 10, 224, 4, "walnut"), mirrored(line("M26-100L70 108", "timber", 11, fx="cut")),
                 box(0, 82, 126, 8, 3, "timber", fx="lift"),
                 box(0, -24, 220, 152, 6, "gold", fx="cut"), box(0, -24, 204, 136, 2, "paper"), chart,
                 box(0, 56, 232, 11, 4, "timber", fx="cut"),
                 use("shell", 0, -102, 0.6, "gold"))


EXHIBITS = (moth_in_amber, model_ship, geared_lens, spiral_stone, jade_teapot, quill, giant_pearl, polished_plate,
            aurora_globe, sextant,
            sounding_lead, ember_crystal, orrery, great_lens, nems_chart)
