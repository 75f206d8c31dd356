"""Coral Keys: a chain of sand islets in a bright lagoon, joined by boardwalks."""

from scenery import animals, boats, plants, props, sky
from scenery.architecture import (Box, Flat, Hip, arch, cone, deck, dome, finial, flag, house, ladder, lamp_room,
                                  pavilion, tower)
from scenery.backdrop import Backdrop
from scenery.chapter import emblem, publish
from scenery.colour import CORAL, DEEP_SEA, FOAM, INK, LAGOON, LAMP, PARCHMENT, RED, STRAW, TIMBER, WHITE, exact
from scenery.curves import blob, spread
from scenery.ground import pool
from scenery.shores import Bank
from scenery.stretch import HORIZON, Stretch
from scenery.svg import at, circle, clipped, drawn, ellipse, line, path, plump, radial, shadow, soft, trace

WHITE_SAND = ("#FFF4D4", "#F8E0AC")
JUNGLE = ("#A0DC70", "#58B858")
STRAND = Bank("#F0D8A4", 12)
PALMS = [plants.palm(), plants.palm("#3C9C58", -26), plants.palm("#78BC48", 36)]
UNDERGROWTH = [plants.fern(bloom="#F8506C"), plants.fern("#38A070"), plants.bush("#48A858", "#FF88A8"),
               plants.fern("#78BC48", "#FFC038")]
CORALS = [plants.coral(colour) for colour in ("#FF8898", "#FFB060", "#C888E8")]
FLAMINGO = animals.wader("#FF98A8", "#E87080")


def divers_hut():
    clam = (at(0, -8, props.shell("#F8A8B8"), 2.2) + ellipse(0, -6, 34, 10, "#F8C8D0")
            + circle(0, -17, 13, radial((0.2, "#FFFFFF"), (1, "#D8C8E8"))))
    hut = (tower(62, 62, 76, "#D8B070", "wdw", texture="boards", accent=LAGOON, grounded=False)
           + at(0, -72, cone(92, 100, STRAW, "ribs") + at(0, -94, flag("#F8506C", 26))))
    return (deck(200, 140, 34) + at(6, -38, hut) + at(-64, 24, ladder(44, 8)) + at(116, 34, clam)
            + at(-150, 12, props.pot(LAGOON)))


def fruit_market():
    pineapple = (ellipse(0, -30, 25, 32, soft("#F8BC38"))
                 + line("M-20-44L16-8M-8-58L24-26M-24-26L0-2M20-44L-16-8M8-58L-24-26", "#C87C28", 2)
                 + at(0, -56, plants.agave("#48A858"), 0.8))
    back, front = pavilion(230, 104, 100, TIMBER, Hip(STRAW, 60, "thatch"))
    return (back + at(-66, 0, props.stall("#F8506C", ("#FFD040", "#FF9038")), 0.95)
            + at(40, 8, props.stall(LAGOON, ("#88C848", RED)), 0.95) + front + at(0, -158, pineapple)
            + at(140, 36, props.cart("#FF9038"), 0.95) + at(-150, 30, props.CRATES))


def turtle_nursery():
    shell = (dome(84, 96, "#58A868", False)
             + line("M-30-78H22L44-48L22-18H-30L-52-48ZM-52-48L-76-40M44-48L76-40M-30-18L-40 12M22-18L34 14", "#2C7050",
                    4))
    head = (line("M-70-14L-110-36", "#A8D080", 30) + ellipse(-118, -42, 26, 20, soft("#A8D080"))
            + circle(-124, -48, 4, INK) + line("M-140-36q10 6 20 2", INK, 2))
    return (at(14, -24, tower(76, 76, 60, WHITE, "odo", texture="boards", accent=CORAL) + at(0, -60, head + shell))
            + pool(blob(-40, 28, 110, 24, 0.05), "#48D8D0", PARCHMENT) + at(-86, 42, animals.turtle(), 0.8)
            + at(0, 44, animals.turtle(), 0.65, True) + line("M104 22h0M122 26h0M112 12h0", WHITE, 15))


def villa():
    pink = "#F8B0B0"
    veranda = Box(240, 70, 150, pink, None).front(line("M-116-26H116"
                                                       + "".join(f"M{x} 0v-26" for x in range(-116, 117, 13)),
                                                       WHITE, 3.5))
    return (at(150, -30, PALMS[0], 1.2) + house(230, 78, 140, WHITE, Flat(WHITE, 0), "AAAA", "AA")
            + at(4, -80,
                 house(190, 78, 96, pink, Hip("#38B0B0", 58, "ribs"), "bdb", "bb", accent="#38B0B0", grounded=False))
            + at(0, -78, veranda) + at(4, -214, finial()) + at(110, 40, props.parasol("#FFB838"), 1.1)
            + at(-176, 18, FLAMINGO))


def conch_light():
    result = shadow(96)
    for i, (r, y) in enumerate(((84, 0), (70, -78), (56, -146), (42, -204))):
        h = 92 - i * 10
        d = (f"M{-r} {y - 12}C{-r - 22} {y - h * 0.6} {-r * 0.8} {y - h} {-r * 0.6} {y - h}L{r * 0.7} {y - h - 14}"
             f"C{r + 12} {y - h} {r + 16} {y - 36} {r * 0.9} {y - 8}Q0 {y + 24} {-r} {y - 12}Z")
        ribs = "".join(f"M{x:.0f} {y + 16}q-14 {-h * 0.6} 6 {-h - 30}" for x in spread(-r, r, 7))
        spikes = plump(f"M{-r} {y - h * 0.4}l-24-26l30-4ZM{r + 4} {y - h * 0.55}l22-30l-32 0Z", "#F8C8B0", 5)
        result += spikes + path(d, "#FFE4D0") + clipped(line(ribs, "#F89888", 8, 0.7), d) + path(d, "url(#round-shade)")
        result += (at(-6, y + 6, arch(50, 64, "#F88098") + arch(32, 52, DEEP_SEA))
                   if i == 0 else circle(-6, y - h * 0.4, 11, "#F88098") + circle(-6, y - h * 0.4, 7.5, LAMP))
    return (result + at(2, -278, lamp_room(23, LAGOON, cone(32, 60, "#F898A0"))) + at(92, 22, CORALS[2], 1.2)
            + at(-90, 24, props.STARFISH, 1.3))


def stretch():
    s = Stretch(11)
    s.paint("sky", at(1800, 240, sky.sun(52)))
    s.weather(8)
    s.paint("far", sky.mountains(HORIZON, [(2500, 700, 190), (2850, 500, 120), (900, 500, 110)], "#60BCA8"))
    s.paint("sea",
            *(path(trace(blob(x, y, rx, 150)), exact("#7CF0DC"), 0.3)
              for x, y, rx in ((1150, 1130, 560), (2400, 1170, 620), (3200, 1150, 480), (1900, 640, 700))))
    keys = (("190,870 300,990 480,1090 720,1150 920,1070 960,900 960,720 800,620 520,630 300,720", (600, 670, 230, 40)),
            ("1160,860 1230,1030 1450,1110 1680,1040 1720,860 1700,680 1480,600 1250,650", (1450, 690, 210, 66)),
            ("1880,880 1900,1060 2100,1140 2300,1060 2330,880 2290,690 2090,610 1920,690", (2100, 660, 150, 34)),
            ("2490,860 2530,1040 2750,1130 2960,1060 3000,860 2990,660 2760,580 2540,650", (2760, 680, 200, 72)),
            ("3170,900 3250,1060 3520,1120 3780,1040 3905,880 3800,690 3540,600 3260,660", (3530, 690, 220, 56)))
    for outline, jungle in keys:
        s.land(outline, WHITE_SAND, STRAND, lip="#FCECC0")
        s.lawn(*jungle, JUNGLE)
    for x, y in ((1080, 520), (1830, 500), (3130, 520)):
        s.land(blob(x, y, 80, 16), WHITE_SAND, STRAND, lip="#FCECC0")
        s.place((PALMS[0], x - 16, y, 0.45), (PALMS[1], x + 26, y + 4, 0.36))
    s.road("#E8C088", "#C8945C")

    bungalow = (deck(120, 90, 36, wet=True)
                + at(0, -38, house(80, 48, 64, "#D8B070", Hip(STRAW, 50, "thatch"), "dw", "w", "boards", CORAL, False)))
    s.place((bungalow, 1060, 730, 0.8), (bungalow, 2410, 700, 0.8), (bungalow, 3090, 1200),
            (props.parasol(), 1340, 1075), (props.parasol(LAGOON), 3460, 1080), (FLAMINGO, 1790, 1090),
            (FLAMINGO, 1830, 1130, 0.9, True), (boats.outrigger(), 1130, 1270),
            (boats.outrigger("#F8506C"), 2420, 1300, 1, True), (boats.sailboat(LAGOON), 1790, 700, 0.55),
            (animals.turtle(), 1650, 1250, 1.2), (animals.turtle(), 3450, 1270))
    s.offshore(animals.turtle(), boats.outrigger(), animals.shoal("#FFC048", 0.7), animals.whale())
    s.scatter(PALMS, 46, (280, 600, 3840, 780), 1.05, 0.6)
    s.scatter(PALMS, 9, (280, 900, 3840, 1140), 0.85)
    s.scatter(UNDERGROWTH, 60, (280, 600, 3840, 860), 0.9, 0.7)
    s.scatter([props.shell(), props.STARFISH, animals.crab(), UNDERGROWTH[0]], 40, spacing=1.4)
    s.scatter(CORALS + [animals.shoal("#FFC048", 0.7)], 54, (400, 1000, 3700, 1400), 0.95, 0.9, afloat=True)
    return s


def backdrop():
    b = Backdrop(11)
    b.clouds()
    b.paint(sky.mountains(932, [(1500, 700, 170), (1800, 600, 110)], "#68C0B0"))
    b.sea()
    b.paint(path(trace(blob(1000, 1290, 1300, 150)), exact("#8CF2DC"), 0.45))
    b.headland("820,975 950,984 1080,972 950,960", WHITE_SAND[1], STRAND)
    b.place((PALMS[0], 930, 972, 0.5), (PALMS[1], 990, 974, 0.4))
    b.headland("1580,1070 1850,1110 2140,1090 2140,1000 1800,1010", WHITE_SAND[1], STRAND)
    b.place((PALMS[1], 1700, 1050, 1.1), (conch_light(), 1890, 1070, 0.9), (boats.outrigger("#F8506C"), 440, 1090, 0.9),
            (FLAMINGO, 1720, 1240, 1.7))
    b.strew(CORALS, 6, (500, 1200, 1500, 1260), 1)
    b.paint(line("M-20 1280Q300 1250 600 1276T1300 1270T2070 1274", FOAM, 34, 0.85))
    b.ledge("#ECCC90", "earth")
    b.place((PALMS[2], 30, 1370, 4.2), (UNDERGROWTH[0], 90, 1420, 2.8), (drawn("big-starfish"), 280, 1480),
            (animals.crab(), 1830, 1490, 2.6), (props.shell("#F8A8B8"), 1960, 1450, 3))
    return b


land = stretch()
publish(land, [divers_hut(), fruit_market(), turtle_nursery(), villa(), conch_light()], backdrop(),
        emblem(land, conch_light(), 0.64, WHITE_SAND[1], FLAMINGO, PALMS[1]))
