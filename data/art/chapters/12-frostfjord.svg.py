"""Frostfjord: snowbound mountains and red cabins under the northern lights."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import Gable, Hip, chimney, cone, flag, house, lamp_room, project, tower
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, INK, PARCHMENT, RED, SLATE, SNOW, TIMBER, WHITE, exact
from scenery.curves import pairs
from scenery.ground import glitter
from scenery.shores import Columns
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, circle, ellipse, glow, line, path, prop, radial, rect, shadow, soft

DRIFTS = ("#FCFCFF", "#D4E0F4")
ICE = Columns("#A0D4EC", 84)
FALU = "#D05048"
FIRS = [plants.fir("#3C8078", True), plants.fir("#4C9484", True)]
REINDEER = animals.deer("#B88868")


def lamplight(r=150):
    return ellipse(-20, 16, r, r * 0.3, radial((0, exact("#FFD080"), 0.55), (1, exact("#FFD080"), 0)))


@prop(76, 130)
def snow_cabin(colour):
    return lamplight(100) + house(96, 58, 80, colour, Gable(SLATE, 54, "snow", "o", WHITE, True), "dw", "w", "boards")


@prop(24, 70)
def snowman():
    return (shadow(22) + circle(0, -18, 21, soft(SNOW)) + circle(0, -48, 15, soft(SNOW))
            + line("M-12-36Q0-30 12-36l4 14", RED, 6) + line("M-6-52h0M3-52h0M-2-22h0M-2-12h0", INK, 3.5)
            + path("M-2-49l-16 3l16 3Z", CORAL) + rect(-10, -76, 20, 16, INK, 2) + line("M-15-60H15", INK, 4))


def sledge_shed():
    sledge = (line("M-56-16Q-60 0-40 0H44M-24 0v-12M24 0v-12", BRASS, 4.5)
              + path("M-44-34Q-20-20 10-28Q16-52 44-52L36-12H-34Z", soft(RED)) + at(-4, -24, props.CRATES, 0.7))
    return (lamplight()
            + at(10, -8,
                 house(170, 78, 110, "#E0A848", Gable(SLATE, 70, "snow", "o", WHITE), "Gw", "ww", "boards", FALU))
            + at(100, 38, sledge) + at(-146, 30, REINDEER, 1.05))


def smokehouse():
    hut = (tower(74, 66, 70, "#9C9CA8", "wdw", texture="stone", accent=FALU)
           + at(0, -68, cone(88, 120, "#6C5450", "ribs")))
    snow = (path("M0-190Q16-150 40-122Q26-108 14-120Q0-104-14-120Q-28-108-40-122Q-16-150 0-190Z", SNOW)
            + line("M-84-68Q0-42 84-68", SNOW, 11, dash="40 14 20 14"))
    return (lamplight() + hut + snow + at(0, -176, chimney(SLATE), 0.9)
            + at(-134, 22, props.drying_rack("#F09070"), 1.1) + at(116, 22, props.log_pile())
            + at(56, 36, props.BARREL))


def stave_hall():
    def storey(w, h, d, rise, front, grounded=False):
        dragon = line("M0 0Q-4-20-18-24l-8 6", BRASS, 6)
        return (house(w, h, d, "#96603C", Gable("#5C4848", rise, "snow", "o", BRASS), front, "ii", "boards", FALU,
                      grounded)
                + at(*project(0, h + rise + 6, -d / 2 - 6), dragon))

    return (lamplight(180) + at(14, -190, storey(64, 54, 60, 70, "a")) + at(8, -96, storey(120, 70, 90, 66, "aa"))
            + house(210, 66, 140, "#96603C", Hip("#5C4848", 50, "snow"), "a...a", "aa", "boards")
            + at(-52, 18, storey(76, 62, 30, 56, "d", True)))


def ottras_cabin():
    rose = circle(0, 0, 19, PARCHMENT) + at(0, 0, sky.sparkle(14, BRASS), turn=45) + sky.sparkle(22, RED)
    roost = (line("M0 0V-110", TIMBER, 7)
             + at(0, -108, house(40, 34, 30, WHITE, Gable(FALU, 24, "snow"), "i", grounded=False))
             + at(-34, -108, animals.perched_dove()))
    return (lamplight(190)
            + at(74, -10,
                 house(100, 130, 90, "#4C80B0", Hip(SLATE, 56, "snow"), "p/.", "p/w", "logs")
                 + at(0, -188, flag(BRASS, 34)))
            + at(-40, 6,
                 house(150, 82, 110, "#4C80B0", Gable(SLATE, 80, "snow", trim=WHITE, chimney=True), "pd", "w", "logs",
                       BRASS))
            + at(-78, -92, rose) + at(-180, 14, roost) + at(110, 34, props.spyglass()))


def ice_light():
    shard = path("M-20 0L-24-70L0-110L24-70L20 0Z", exact("#88C8F0")) + path("M-20 0L-24-70L0-110V0Z", exact("#D4F0FC"))
    body = tower(58, 38, 250, "#C8F0FF", "./a/./d", texture="stone", accent="#3868B0")
    icicles = "".join(path(f"M{x - 6}-244l6 {26 + x * 7 % 20}l6 {-26 - x * 7 % 20}Z", exact("#E8F8FF"))
                      for x in range(-42, 43, 14))
    return (glow(0, -130, 170, "#88F0E8", 0.4) + at(-62, 4, shard, 1.1, turn=-16) + at(64, 4, shard, 1.3, turn=14)
            + body + icicles + at(0, -258, lamp_room(27, "#4888C8", at(0, 4, shard, 1.3, squash=0.55)))
            + at(-82, 20, shard, 0.55, turn=-34) + at(70, 24, shard, 0.5, turn=28))


def stretch():
    s = Stretch(12)
    s.paint("sky", sky.stars((300, -1700, 3800, 360), 600),
            sky.aurora(pairs("400,330 900,240 1400,310 1900,220 2400,280"), 260, "#58F0B0"),
            sky.aurora(pairs("2000,200 2500,290 3000,210 3650,300"), 240, "#60E8D8"),
            sky.aurora(pairs("500,-500 1300,-300 2200,-620 3500,-380"), 520, "#58F0B0"))
    s.paint("far",
            sky.mountains(HORIZON + 2, [(800, 700, 170), (1900, 800, 190), (3300, 800, 190), (2650, 700, 150)],
                          "#7C9CC8", "#DCE8F8"))
    s.hills(420, 3740, 500, [20, 30, 20, 30, 20], "#DCE8F8")
    s.paint("behind",
            sky.mountains(580,
                          [(1250, 760, 330), (2380, 700, 290), (3020, 760, 340), (880, 520, 210), (1640, 520, 220)],
                          "#7890B8", SNOW, "#C8D8F0"))
    s.land("190,880 290,1050 600,1130 950,1100 1250,1130 1550,1110 1700,1000 1720,860 1760,700 1700,570 1300,550 "
           "700,570 320,690",
           DRIFTS, ICE, lip="#E8F0FC")
    s.land("1880,860 1920,1040 2150,1110 2450,1090 2750,1140 3100,1110 3450,1130 3770,1050 3905,880 3780,680 3400,565 "
           "2700,550 2100,560 1880,640",
           DRIFTS, ICE, lip="#E8F0FC")
    s.paint("land", at(1812, 600, props.waterfall(130, 80, "#A8E0F4")))
    s.pond(3030, 720, 130, 38, "#A8E0F4", SNOW)
    s.road("#B8CCE8", "#94ACD4")

    s.place((snow_cabin(FALU), 1040, 690, 0.85), (snow_cabin("#E0A848"), 1200, 620, 0.7),
            (snow_cabin(FALU), 1560, 640, 0.75), (snow_cabin(FALU), 2360, 740, 0.85),
            (snow_cabin("#58A098"), 3650, 770, 0.85), (snowman(), 1080, 1030), (snowman(), 3060, 820, 0.8),
            (REINDEER, 2330, 1060, 0.85), (REINDEER, 2420, 1070, 0.65), (boats.longship(), 1800, 1290),
            (animals.whale(), 2750, 1330, 0.9), (boats.iceberg(), 760, 1320, 1.1), (boats.iceberg(), 3400, 1330),
            (boats.iceberg(), 330, 560, 0.6), (boats.floe(), 1250, 1300, 1.4), (animals.seal(), 1250, 1301, 0.9))
    s.offshore(boats.iceberg(), animals.whale(), boats.floe())
    s.scatter(FIRS, 84, (260, 570, 3860, 800), 1.1, 0.65)
    s.scatter(FIRS, 16, (260, 850, 3860, 1130), 0.9, 0.8)
    s.scatter([props.street_lamp()], 9, (300, 780, 3800, 1100), 0.9, 2)
    s.scatter([props.rock("#8090B0", top=SNOW), props.crystals("#88D8F8"), plants.bush("#DCE8F4", RED)], 36, scale=0.8,
              spacing=1.4)
    s.scatter([boats.floe()], 30, (200, 560, 3900, 1600), 0.85, 1.4, afloat=True)
    s.paint("air", sky.specks((200, -600, 3900, 1500), 520, "#F4F8FF", (1.8, 4)))
    return s


def backdrop():
    b = Backdrop(12)
    b.paint(sky.stars((0, 0, 2048, 800), 150),
            sky.aurora(pairs("-100,700 400,590 900,680 1400,560 2100,660"), 330, "#48D8A0"),
            sky.aurora(pairs("300,260 900,340 1400,200 1900,300"), 300, "#60E8D8"),
            sky.mountains(932, [(800, 700, 150), (1280, 700, 180)], "#7C9CC8", "#C8D8F0"))
    b.sea()
    b.paint(sky.mountains(990, [(330, 760, 300), (1750, 760, 320), (20, 700, 420), (2060, 660, 430)], "#6C84B0", SNOW,
                          "#A8C0E0"),
            glitter(1000, 945, 1150, "#88F0C8", 130))
    b.headland("-90,1080 200,1096 560,1030 600,980 -90,960", DRIFTS[1], Columns(ICE.colour, 50))
    b.headland("1440,1010 1800,1090 2140,1080 2140,960 1500,975", DRIFTS[1], Columns(ICE.colour, 50))
    b.strew(FIRS, 6, (10, 990, 480, 1010), 0.95)
    b.strew(FIRS, 6, (1580, 990, 2040, 1010), 0.9)
    b.place((snow_cabin(FALU), 220, 1062, 1.1), (ottras_cabin(), 1870, 1056, 0.75), (boats.floe(), 700, 1200, 1.3),
            (boats.floe(), 1400, 1150))
    b.ledge("#C4D4EC", "earth", "#E8F0FC")
    b.place((FIRS[0], 40, 1400, 3.2), (snowman(), 1940, 1470, 2.6))
    b.paint(sky.specks((0, 0, 2048, 1536), 150, "#F4F8FF", (2, 4.5), 0.6))
    return b


land = stretch()
publish(land, [sledge_shed(), smokehouse(), stave_hall(), ottras_cabin(), ice_light()], backdrop(),
        emblem(land, stave_hall(), 0.68, DRIFTS[1], FIRS[0], FIRS[1]))
