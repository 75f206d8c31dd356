"""Exhibits 1 to 15 of the museum. Each fits 240 units around the origin, and one that stands does so on y = 112."""

from sprites import *
from things import bell, ships_wheel

DEFINITIONS = (clip_path("in-oval", ellipse(0, 4, 72, 92, WHITE)), clip_path("in-dial", circle(0, -20, 58, WHITE)),
               gradient("glass", (WHITE, 0.5), ("#BFEFF0", 0.16), ("#BFEFF0", 0.4), x2=1, y2=0.2),
               gradient("sea-glass", ("#A6F0E0", 0.9), ("#4FC0B8", 0.7), ("#2B9498", 0.85), x2=0.8),
               gradient("lit-paper", "#FFE9A0", "#F78C4B", "#D8403A", radial=True))


def base(width, fill="walnut"):
    return box(0, 104, width, 16, 6, fill, fx="cut") + box(0, 92, width - 22, 12, 5, fill, fx="cut")


def blossom(x, y, scale=1):
    return group(around(5, circle(0, -6, 5, "#FBC4CF")), circle(0, 0, 3, BRASS), at=(x, y), scale=scale, fx="lift")


def portrait():
    sitter = group(path("M-70 100Q-66 44-16 38H16Q66 44 70 100Z", "cobalt", fx="cut"),
                   path("M-16 36L0 74 16 36Z", PARCHMENT),
                   mirrored(path("M16 34L34 44 20 58 26 64 2 88Z", "#23407A")), box(0, 28, 18, 22, 7, "#E5A57E"),
                   ellipse(0, -18, 38, 40, "white", fx="cut"), use("face", 0, -8, 1.45),
                   path("M2-38Q-10-18-33-14Q-36-52 0-52T33-14Q14-20 2-38Z", "white", fx="cut"),
                   line("M-8 9Q0 15 9 8", "#A85040", 2.5), line("M-18-18Q-12-21-6-18M18-18Q12-21 6-18", "#B4BCC8", 2.5),
                   (ellipse(-32 - i, 10 + i * 15, 10 - i, 11, "white", fx="lift") for i in range(5)),
                   line("M6 46Q12 70 30 72", BRASS, 2), circle(34, 74, 8, "day", edge=("gold", 3)))
    return group(group(around(20, circle(0, -103, 11, "gold")), at=(0, 4), scale=(0.84, 1), fx="cut"),
                 ellipse(0, 4, 84, 104, "gold", fx="cut"), ellipse(0, 4, 75, 95, DARK_GOLD),
                 group(ellipse(0, 4, 72, 92, "cove"), sitter, clip="in-oval"), use("shell", 0, -102, 0.75, "gold"))


def bas_relief():
    bird = group(path("M2-4C-4-30 6-52 26-64Q32-54 27-46Q34-38 26-30Q30-18 18-6Z", "#DAD6CC", fx="cut"),
                 path("M-18 16L-56 26Q-58 36-48 36Q-50 47-39 44Q-36 54-27 47L-6 26Z", "#E6E2D8", fx="cut"),
                 box(55, 10, 26, 19, 2, "#F6F2E8", turn=4, fx="cut"), line("M43 6L54 16 67 8", "#A9A9AE", 1.5),
                 path("M-30 24C-14 12 8 4 16-10C22-26 42-24 45-12L57-4 44 0Q42 4 41 12C36 36 0 44-30 24Z", "#F0ECE2",
                      fx="cut"),
                 path("M14 10C14-22-14-46-48-54Q-53-42-42-35Q-52-28-37-19Q-44-10-28-4Q-32 6-17 9Q-6 22 14 10Z",
                      "#F8F4EA", fx="cut"),
                 line("M-36-32L-12-16M-31-17L-10-6M-22-3L-6 3", "#BDB9B2", 2), circle(35, -10, 2.5, "#8A8C96"),
                 at=(-5, 16), scale=1.15)
    return group(path("M-104 104V-20A104 88 0 0 1 104-20V104Z", "stone", fx="cut"),
                 path("M-88 88V-20A88 72 0 0 1 88-20V88Z", "#8E929E"),
                 path("M-84 88V-18A86 70 0 0 1 88-18V88Z", "#A6AAB2"), bird, box(0, 104, 226, 18, 4, "stone", fx="cut"),
                 path("M-16-114H16L11-86H-11Z", "stone", fx="cut"),
                 line("M70-84L60-72 66-62M-104 40l12 6", "#7F8490", 2))


def ships_bell():
    return group(box(-84, -30, 26, 168, 7, "timber", fx="cut"), line("M-78 20Q-70-56-10-84", TIMBER, 13, fx="cut"),
                 box(-8, -92, 178, 22, 7, "timber", fx="cut"), use("rivet", -84, -92), use("rivet", -84, 36),
                 line("M28 50Q24 76 32 96", SAND, 9, fx="lift"),
                 line("M28 50Q24 76 32 96", "#B38C58", 8, dash="2 7", stroke_linecap="butt"),
                 path("M25 94H39L44 116H20Z", "sand", fx="cut"), group(bell(), at=(28, -6), scale=1.3),
                 use("shell", 32, -6, 0.6, "#C98A28"))


def heron():
    return group(base(120, "timber"), line("M-4 20L0 56-3 90", "#B9771F", 6), line("M6 22L32 46 2 54", "#9A6220", 5),
                 line("M-36 88Q-38 60-50 46M-28 88Q-26 66-30 52M36 88Q38 66 50 58", MOSS, 4),
                 path("M-76 34Q-54-22-4-24Q24-24 20-44C16-58-2-66 0-88Q4-112 28-108Q42-104 42-92"
                      "L24-84C22-70 48-58 46-28Q42 26-20 26Z", "white", fx="cut"),
                 path("M-84 38Q-54-24-6-20Q26-14 16 6Q0 32-84 38Z", "slate", fx="cut"),
                 line("M-62 24Q-30 18-8 2M-50 8Q-28 2-14-8", "#9CC0D6", 2.5),
                 path("M38-103L94-88 34-86Z", "gold", fx="lift"),
                 path("M34-104Q0-122-28-92Q4-106 30-98Z", INK), circle(27, -95, 3, INK),
                 line("M38-40l-2 9M34-22l-4 8", "#4F7C9B", 3))


def tide_clock():
    night = group(circle(0, -20, 58, "#2C4A7C"), circle(0, -44, 21, "#FFE9A8"), circle(10, -49, 17, "#2C4A7C"),
                  sparkles(PALE_GOLD, (-34, -44, 0.6), (36, -36, 0.5), (22, -62, 0.4)),
                  path("M-66-8" + "q11 10 22-3" + "q11 13 22 0" * 5 + "V50H-66Z", "lagoon", fx="lift"),
                  path("M-76 14" + "q11 13 22 0" * 7 + "V50H-76Z", "sea", fx="lift"), clip="in-dial")
    return group(path("M-44 40H44V92Q44 104 30 106L0 120-30 106Q-44 104-44 92Z", "walnut", fx="cut"),
                 box(0, 78, 58, 42, 7, "#3A2420"),
                 line("M0 56L5 80", BRASS, 3), circle(6, 83, 11, "gold"),
                 path("M-44-88Q0-130 44-88Z", "walnut", fx="cut"),
                 circle(0, -20, 82, "timber", fx="cut"), circle(0, -20, 71, "gold"), circle(0, -20, 67, "paper"), night,
                 group(around(12, circle(0, -62.5, 2.2, TIMBER)), at=(0, -20)),
                 line("M-28-2L0-20 40-44", "gold", 5, fx="lift"),
                 circle(0, -20, 6, CORAL), use("shell", 0, -104, 0.5, "gold"))


def compass():
    card = group(circle(0, 0, 62, "gold"), circle(0, 0, 52, "paper"), around(16, line("M0-49v6", TIMBER, 2)),
                 around(4, path("M0-32L7 0H-7Z", LAGOON), start=45), around(4, path("M0-44L9 0H-9Z", INK)),
                 path("M0-46L10 0H-10Z", RED), circle(0, 0, 7, "gold"), at=(0, 28), scale=(1.12, 0.66), fx="lift")
    return group(box(0, -58, 164, 104, 8, "walnut", fx="cut"), box(0, -58, 140, 80, 4, "sand"),
                 path("M-66-24Q-40-70-16-56T24-72T66-60V-22H-66Z", "#8FC6C2"),
                 line("M-46-34Q0-20 40-50", CORAL, 2.5, dash="1 6"),
                 sparkles(DARK_GOLD, (-44, -78, 1.2)), path("M-82-10H82L102 72H-102Z", "timber", fx="cut"),
                 path("M-72-4H72L88 66H-88Z", "#5A2438"), card, box(0, 92, 206, 42, 5, "walnut", fx="cut"),
                 mirrored(box(94, 92, 18, 42, 4, "gold")), box(0, 84, 26, 22, 5, "gold", fx="lift"))


def puffin_kite():
    bows = (group(path("M0 0L-13-8V8ZM0 0L13-8V8Z", colour, fx="lift"), at=(x, y), turn=turn)
            for x, y, turn,
            colour in ((-34, 90, 20, CORAL), (4, 108, 80, BRASS), (48, 96, 70, LAGOON), (88, 102, 110, CORAL)))
    sail = group(path("M0-92L84-22 0 92-84-22Z", "ink", edge=(INK, 5), fx="cut"),
                 path("M0 0Q40 2 34 42L0 88-34 42Q-40 2 0 0Z", "paper"),
                 mirrored(line("M46-10L70-20M44 6L60-2", "#6F86AB", 3), ellipse(17, -38, 22, 26, "paper"),
                          circle(21, -44, 5, INK),
                          circle(19.5, -45.5, 1.6, WHITE), path("M4 56L20 50 12 72Z", "coral")),
                 path("M0-48Q22-24 0 6Q-22-24 0-48Z", "coral", fx="cut"),
                 line("M-7-34Q0-38 7-34M-10-22Q0-27 10-22", "#FFD75E", 3),
                 at=(0, -22), turn=16)
    return group(line("M-25 66C-50 100-20 114 10 107S70 84 108 112", TIMBER, 3), bows, sail)


def golden_apple():
    dome = "M-72 88V-26A72 72 0 0 1 72-26V88Z"
    return group(base(180), circle(0, 14, 70, "glow"), ellipse(0, 76, 56, 15, "red", fx="cut"),
                 line("M0-18Q0-38 10-48", TIMBER, 6),
                 use("leaf", 4, -30, 0.85, "moss", turn=64),
                 path("M0-16C22-36 56-20 52 18C48 56 24 78 0 68C-24 78-48 56-52 18C-56-20-22-36 0-16Z", "gold",
                      fx="cut"),
                 shine("M-38 16Q-38-6-22-10", 6, 0.8), path(dome, "glass", opacity=0.45),
                 path(dome, "none", edge=("#A8DCDC", 3)), shine("M-58-10V-26Q-56-64-26-80", 6),
                 circle(0, -106, 10, "gold", fx="lift"), sparkles(WHITE, (36, -6, 1.2)))


def figurehead():
    return group(base(150), path("M-66 88Q-70 10-30-40L-4-20Q-30 30-20 88Z", "sea", fx="cut"),
                 path("M6-104C-40-104-30-66-62-44Q-40-34-54-12Q-10-14 10-50Z", "walnut", fx="cut"),
                 path("M-8-40Q24-52 44-30Q52-8 28 16Q18 70-30 88Q-52 60-22 12Q-20-20-8-40Z", "rose", fx="cut"),
                 line("M-4 22Q-10 56-28 76M12 24Q6 52-8 70", "#C85C84", 2.5), line("M-20 8Q4 20 29 14", "gold", 7),
                 path("M6-54L2-42Q22-22 38-36L24-54Z", "skin"), line("M-2-32Q-8 0 34-14", "#F2BC94", 11, fx="lift"),
                 group(use("face"), line("M-5 12Q0 16 5 12", RED, 2.5),
                       path("M4-17Q-8-2-24 2Q-27-29 0-29T24-2Q12-6 4-17Z", "walnut"),
                       at=(18, -74), turn=8, scale=1.12),
                 blossom(-2, -98), blossom(16, -106, 0.9), blossom(34, -99, 0.8), blossom(44, -22, 1.3),
                 blossom(52, -6),
                 line("M-30 74C10 96 52 76 44 54C38 38 16 46 24 60", "gold", 9, fx="cut"))


def wardens_hat():
    plumes = (group(path("M0 0C-20-30-12-66 14-78C24-50 18-22 0 0Z", fill, fx="cut"),
                    line("M1-6Q0-40 11-66", INK, 1.5, opacity=0.2),
                    at=(10, -36), turn=turn) for turn, fill in ((-34, "white"), (44, "white"), (4, "red")))
    brim = "M-114 34Q-76 22-58-16Q-36-52 0-52T58-16Q76 22 114 34Q60 50 0 40Q-60 50-114 34Z"
    return group(base(110), box(0, 62, 16, 56, 5, "timber", fx="cut"), ellipse(0, 66, 15, 8, "timber", fx="cut"),
                 plumes,
                 path(brim, "ink", edge=("gold", 6), fx="cut"),
                 mirrored(path("M110 36L118 62H102Z", "gold", fx="lift")),
                 box(20, 12, 12, 56, 3, "gold", turn=10), circle(20, -12, 21, "red", fx="lift"),
                 circle(20, -12, 14, "paper"),
                 use("star", 20, -12, 0.2), shine("M-52-4Q-38-34-14-39", 4, 0.3))


def tulip_vase():
    blue = "#2C559E"

    def tulip(x, y, turn, fill):
        return group(line("M0 0V-34", MOSS, 4), use("leaf", 0, -6, 0.42, "moss", turn=40),
                     path("M0-28Q-18-30-14-58L-6-50 0-62 6-50 14-58Q18-30 0-28Z", fill, fx="cut"), at=(x, y), turn=turn)

    def tier(y, radius):
        spout = group(path(f"M{radius - 12} {y + 8}Q{radius + 16} {y} {radius + 20} {y - 22}"
                           f"L{radius + 6} {y - 28}Q{radius} {y - 14} {radius - 14} {y - 12}Z", "white", fx="cut"),
                      line(f"M{radius + 5} {y - 28}l16 7", blue, 4))
        return group(mirrored(spout), ellipse(0, y, radius, radius * 0.72, "white", fx="cut"),
                     group(around(6, ellipse(0, -radius * 0.26, radius * 0.1, radius * 0.17, blue)), at=(0, y)),
                     mirrored(line(f"M{radius * 0.55} {y - 8}q{radius * 0.3} 8 0 16", "#5F93D6", 3)))

    return group(tulip(0, -54, 0, "red"), tulip(-40, -30, -28, "gold"), tulip(40, -30, 28, "rose"),
                 tulip(-60, 30, -42, "coral"),
                 tulip(60, 30, 42, "gold"), path("M-20 80H20L40 112H-40Z", "white", fx="cut"),
                 box(0, 108, 84, 9, 4, "cobalt"),
                 path("M-8-20L-13-54H13L8-20Z", "white", fx="cut"), box(0, -54, 30, 6, 3, blue), tier(-4, 30),
                 tier(54, 50), box(0, 19, 40, 7, 3, blue))


def hourglass():
    bulbs = "M-48-88H48Q54-34 7-4V4Q54 34 48 88H-48Q-54 34-7 4V-4Q-54-34-48-88Z"
    post = box(66, 0, 11, 184, 4, "gold", fx="cut") + group(circle(66, y, 9, "gold", fx="lift") for y in (-60, 0, 60))
    return group(path(bulbs, "sea-glass", edge=("#BFF4EA", 2.5)),
                 path("M-37-48Q0-38 37-48Q26-22 0-6Q-26-22-37-48Z", "ginger"),
                 box(0, 24, 3, 62, 1, "#FBB55E"),
                 path("M-45 88Q-44 74-30 66Q-10 56 0 44Q10 56 30 66Q44 74 45 88Z", "ginger"),
                 shine("M-36-76Q-36-62-32-54M-20 28Q-32 40-36 56", 5), mirrored(post), base(170, "timber"),
                 group(base(170, "timber"), scale=(1, -1)))


def farewell_bottle():
    glass = "M-96-40H24Q48-40 60-16H92V16H60Q48 40 24 40H-96Q-108 40-108 26V-26Q-108-40-96-40Z"
    note = group(box(-26, 6, 126, 36, 6, "paper", fx="lift"), ellipse(37, 6, 7, 18, SAND),
                 ellipse(37, 6, 3, 10, "#B38C58"),
                 line("M-78-2h30M-78 8h36M-6-2h28M-6 8h20", "#8FA6BD", 2), box(-26, 6, 11, 38, 2, "red"),
                 circle(-26, 8, 10, "red", fx="lift"))
    return group(base(190), path("M-66 88V62Q-48 76-30 54V88ZM22 88V38Q40 52 56 22V88Z", "timber", fx="cut"),
                 group(box(100, 0, 30, 24, 5, "sand", fx="cut"), path(glass, "sea-glass", fx="lift"), note,
                       path(glass, "glass", edge=("#BFF4EA", 2.5), opacity=0.6),
                       box(90, 0, 10, 40, 5, "jade", fx="lift"),
                       shine("M-92-28H10", 6, 0.7), line("M72-17V17Q66 34 74 46", "#B38C58", 4), at=(0, 12), turn=-20))


def carp_lantern():
    scales = (line(f"M{x} {y - 12}q15 12 0 24", "#B8303A", 2.5, opacity=0.6)
              for x, rows in ((-16, (-18, 6, 30, 54)), (6, (-6, 18, 42)), (28, (6, 30))) for y in rows)
    return group(circle(-8, 16, 112, "glow", opacity=0.8), line("M-40-30L-6-98 28-28", DARK_GOLD, 2.5),
                 ring(-6, -106, 8, BRASS, 4),
                 path("M54 18Q74-36 114-34Q110 0 94 18Q110 36 114 70Q74 70 54 18Z", "coral", fx="cut"),
                 line("M68 14L102-20M72 18H90M68 24L102 56", "#FFD98A", 2.5),
                 path("M-34-32Q-6-72 36-46L30-18Z", "gold", fx="cut"),
                 line("M-8 70V92", DARK_GOLD, 3), path("M-14 90H-2L2 118H-18Z", "red", fx="lift"),
                 circle(-8, 88, 6, "gold"),
                 path("M-104 8Q-70-42-14-38Q40-32 68 18Q40 68-14 74Q-70 76-104 30Z", "lit-paper", fx="cut"), scales,
                 line("M-46-32Q-22 18-46 68", "gold", 5), ellipse(-104, 19, 7, 14, "#8E2C45", edge=("gold", 4)),
                 circle(-68, 4, 14, "paper", fx="lift"), circle(-70, 4, 7.5, INK), circle(-72, 1, 2.5, WHITE),
                 path("M-32 42Q0 44 10 76Q-22 78-32 42Z", "gold", fx="cut"))


def captains_wheel():
    return group(group(ships_wheel(), scale=1.76),
                 path("M52 52Q84 70 76 116L60 104 48 112Q58 80 44 58Z", "red", fx="cut"),
                 path("M54 48Q96 48 114 86L98 84 94 98Q80 66 50 60Z", "red", fx="cut"),
                 box(74, 0, 38, 24, 10, "red", turn=44, fx="cut"),
                 line("M64 84v.1M68 98v.1M88 68v.1M100 78v.1", PALE_GOLD, 4))


EXHIBITS = (portrait, bas_relief, ships_bell, heron, tide_clock, compass, puffin_kite, golden_apple, figurehead,
            wardens_hat,
            tulip_vase, hourglass, farewell_bottle, carp_lantern, captains_wheel)
