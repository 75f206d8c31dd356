"""Gullwick Harbour: a green fishing village on a fresh morning."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import Eaves, Hip, colonnade, dome, finial, flag, house, sign, steps, tower
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import BRASS, CORAL, DEEP_SEA, LAGOON, PARCHMENT, PLUM, RED, SLATE, TIMBER, WHITE
from scenery.shores import Crags, Wall
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, drawn, line, path

GRASS = ("#B9D57A", "#6CAA54")
CLIFFS = Crags("#C4A184", 84)
TREES = [plants.tree(), plants.tree(), plants.tree(BRASS), plants.tree("#F09A8C"), plants.fir(), plants.oak()]
COTTAGES = [drawn("cottage", roof, 85, 150) for roof in (CORAL, PLUM, DEEP_SEA)]
TOWNHOUSES = [drawn("townhouse", wall, 60, 170) for wall in ("#F0C060", "#F29A80", "#9AD2CA")]
LIGHTHOUSE = at(-20, 0, drawn("lighthouse"), 1.12) + at(-112, 16, plants.bush(bloom=WHITE))


def inn():
    kettle = path("M-9 8Q-13-6 0-6Q13-6 9 8Z", DEEP_SEA) + line("M-6-6Q0-16 6-6M-9 2l-5-6", DEEP_SEA, 2.4)
    return (house(190, 124, 120, PARCHMENT, Eaves(DEEP_SEA, 68, attic="ww", chimney=True), "bbb/sdb", "w/w", "frame",
                  RED)
            + at(-136, -104, sign(kettle)) + at(-30, -196, animals.perched_dove()) + at(96, 28, props.BARREL)
            + at(126, 18, props.BARREL, 0.9) + at(-150, 26, props.pot(bloom=CORAL)))


def museum():
    cupola = (tower(44, 44, 44, PARCHMENT, "ooo", grounded=False)
              + at(0, -44, dome(50, 58, LAGOON) + at(0, -58, finial())))
    return (house(250, 116, 110, "#F2D2A4", Hip(SLATE, 48), "a...a", "aa", "stone") + at(0, -150, cupola)
            + at(-38, 14, house(60, 100, 1, "#F2D2A4", Hip(SLATE, 1, None), "d", grounded=False, accent=TIMBER))
            + at(-40, 20, colonnade(140, 100, 4) + steps(152, 3)) + at(-40, -108, animals.perched_dove(), 0.8)
            + at(140, -124, flag()) + at(-152, 26, plants.poplar(), 0.55) + at(74, 44, plants.poplar(), 0.55))


def stretch():
    s = Stretch(1)
    s.paint("sky", at(250, 380, sky.sun(48)))
    s.weather()
    s.paint("far", sky.hills(60, 340, HORIZON, [26, 14], "#A4C4D4"),
            sky.hills(700, 3900, HORIZON, [60, 130, 80, 150, 100, 170, 90, 120, 50], "#93B8D0", "#BCD8D8"))
    s.hills(900, 3800, 480, [60, 100, 70, 120, 80, 110, 60], "#84B8A0", [plants.tree("#6CA884")], 24)
    s.hills(800, 3760, 560, [70, 60, 110, 70, 120, 90, 60], "#8CBE7C", [plants.tree(), plants.fir()], 30)
    s.land("190,900 300,1050 600,1100 880,1050 1020,900 1300,850 1560,900 1720,1060 2050,1130 2400,1110 2700,1170 "
           "3050,1120 3400,1130 3740,1060 3900,880 3780,680 3400,560 2700,540 2000,550 1300,530 900,580 560,620 "
           "300,720",
           GRASS, CLIFFS)
    s.beach(1320, 1030, 420, 120)
    s.patch(1400, 610, 300, 56, "#E9D6A4", paved=True)
    s.patch(2900, 630, 190, 40, "#E9D6A4", paved=True)
    s.field("2200,575 2480,565 2450,640 2240,670", ["#EEC762", "#E2B450"], rows=6)
    s.road()

    s.place((COTTAGES[0], 1110, 640, 0.85), (TOWNHOUSES[0], 1270, 600, 0.82), (TOWNHOUSES[2], 1440, 560, 0.66),
            (TOWNHOUSES[1], 1360, 612, 0.88), (COTTAGES[1], 1550, 630, 0.8), (COTTAGES[0], 1690, 580, 0.62),
            (COTTAGES[2], 2740, 630, 0.72), (TOWNHOUSES[1], 2890, 600, 0.74), (TOWNHOUSES[0], 2980, 630, 0.8),
            (COTTAGES[0], 3640, 770, 0.8), (props.WELL, 1455, 655, 0.8))
    s.place((props.PIER, 1530, 1060), (props.CRATES, 1590, 1030), (props.BARREL, 1500, 1000),
            (props.STARFISH, 1450, 1090), (animals.crab(), 1050, 1070))
    for x, y, turn in ((420, 1040, 10), (1960, 1095, 6), (2280, 700, -6), (2370, 684, -10), (3260, 1100, 0),
                       (3350, 1102, 0)):
        s.put(props.FENCE, x, y, 0.85, turn=turn)
    s.place((boats.sailboat(RED), 960, 1320, 0.9), (boats.rowboat(), 1440, 1230, 0.72), (boats.BUOY, 1230, 1290),
            (boats.sailboat(), 1760, 1325), (boats.WRECK, 2330, 1310, 0.95), (boats.steamer(), 3180, 1310),
            (boats.sailboat(), 470, 530, 0.4))
    s.offshore(boats.sailboat(BRASS), animals.whale(), boats.sailboat(LAGOON))
    s.paint("air", at(980, 350, animals.DOVE, 0.6), at(2500, 300, animals.flock()))

    s.scatter([plants.fir()], 9, (280, 640, 540, 840), spacing=0.6)
    s.scatter(TREES, 34, (800, 540, 3850, 800), spacing=0.75)
    s.scatter(TREES[:5], 9, (800, 850, 3800, 1150), 0.85)
    s.scatter([animals.SHEEP], 5, (1650, 640, 1900, 860), 1.1)
    s.scatter([animals.SHEEP], 4, (2850, 900, 3150, 1120))
    s.scatter([plants.bush(bloom=WHITE), plants.bush(bloom=CORAL), props.rock()], 34, scale=0.75)
    s.scatter([plants.flowers(), plants.flowers("#FCC9B4"), plants.tuft(), plants.tuft()], 110, spacing=1.3)
    s.scatter([props.rock(wet=True)], 9, (140, 520, 3950, 1340), 0.75, 2, afloat=True)
    return s


def backdrop():
    b = Backdrop(1)
    b.clouds()
    b.put(sky.sun(54), 420, 700)
    b.paint(sky.hills(-300, 1100, 932, [150, 180, 100, 110, 40], "#94C0D0"),
            sky.hills(1000, 2400, 932, [50, 130, 90, 140], "#94C0D0"),
            sky.hills(1380, 2300, 934, [50, 40, 70], "#78B8B0"))
    b.sea()
    b.headland("-80,1030 200,1044 450,1036 470,990 330,880 150,790 -80,770", "#7CB47C", Wall("#DCD2B8", 56))
    b.strew(TREES[:4], 5, (0, 810, 190, 850), 0.7)
    b.place((TOWNHOUSES[2], 60, 890, 0.7), (COTTAGES[2], 190, 900, 0.7), (plants.tree(), 330, 930, 0.7),
            (TOWNHOUSES[0], 130, 970, 0.75), (TOWNHOUSES[1], 250, 990, 0.75), (COTTAGES[1], 20, 1020, 0.75),
            (COTTAGES[0], 370, 1020, 0.75))
    b.headland("1740,975 1880,1000 2120,990 2120,920 1860,925", "#7CB46C", Crags("#B0A8A0", 100))
    b.put(LIGHTHOUSE, 1900, 962, 0.82)
    b.put(props.rock(wet=True), 1700, 1100, 0.9)
    b.put(boats.sailboat(), 1600, 1190, 0.85)
    b.put(boats.steamer(CORAL), 260, 1200)
    b.put(boats.sailboat(BRASS), 1090, 975, 0.3)
    b.put(animals.flock(), 1580, 690)
    b.place((drawn("mooring-post"), 70, 1280), (drawn("mooring-post"), 1978, 1280))
    b.ledge("#A87448", "planks")
    b.put(drawn("rope-coil"), 150, 1440)
    b.put(drawn("big-starfish"), 340, 1490, 0.9, turn=14)
    b.put(props.shell(), 1950, 1490, 1.9, turn=-16)
    return b


BUILDINGS = [
    LIGHTHOUSE,
    at(-16, -10, drawn("boathouse"), 1.05),
    at(0, 0, drawn("windmill"), 1.12) + at(-96, 16, plants.haystack(), 0.9) + at(90, 18, plants.bush(bloom=CORAL)),
    inn(),
    museum(),
]
land = stretch()
publish(land, BUILDINGS, backdrop(), emblem(land, LIGHTHOUSE, 0.6, GRASS[1], TREES[0], TREES[4]))
