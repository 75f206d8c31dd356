"""Special cards and attachments, with the pieces that move by themselves."""

from cardfaces import *
from things import padlock

sheet = card_sheet()


def piece(name, width, height, *parts, **options):
    """A sprite at the scale of the cards."""
    sheet.sprite(name, width, height, parts, zoom=CARD_ZOOM, **options)


def add_layers():
    sheet.define(gradient("gloss", (WHITE, 0), (WHITE, 0), (WHITE, 0.85), (WHITE, 0), (WHITE, 0), x2=1))
    piece("CardShadow", 216, 308, box(1, 3, 135, 205, 16, "#10283C", opacity=0.5, fx="blur"), density=0.5)
    add_card(sheet, "CardGloss", use("card-shape", fill="gloss"))
    add_card(sheet, "CardWhite", use("card-shape", fill=WHITE))
    piece("CardGlow", 248, 340, [box(0, 0, 148, 216, 24, WHITE, fx="wide-blur")] * 2, density=0.5)
    add_card(sheet, "CardSlot", box(0, 0, 124, 192, 12, INK, opacity=0.22),
             box(0, 0, 124, 192, 12, "none", edge=(PARCHMENT, 3), opacity=0.45),
             use("shell-shape", fill=PARCHMENT, opacity=0.3))
    piece("CardGoldenFrame", 216, 308, box(0, 0, 142, 210, 20, "#FFD75E", fx="blur"),
          box(0, 1, 138, 208, 17, DARK_GOLD))


def add_kinds():
    add_card(sheet, "CardWild", wild())
    add_card(sheet, "CardWindmill", windmill())
    add_card(sheet, "CardWindmillTower", windmill(sails=False))
    piece("WindmillSails", 164, 164, mill_sails())
    add_card(sheet, "CardToTalon", picture_card("moss", burst(-20), fan_of_backs(at=(0, -44), scale=0.4)))
    piece("ToTalonSquare", 136, 136, box(0, 0, 70, 70, 12, "gold", turn=45, fx="lift"),
          box(0, 0, 76, 76, 14, "gold", fx="lift"),
          box(0, 0, 68, 68, 11, "#2F6234"))
    add_card(sheet, "CardDove", picture_card("high-sky", burst(-5), use("cloud", 26, 72, 0.55, FOAM, opacity=0.7),
                                             use("cloud", -22, 86, 0.6, WHITE), use("dove", -2, -2, 0.92)))
    add_card(sheet, "CardLetter", picture_card("peach", burst(), group(open_letter(), at=(-1, 8), turn=-9, scale=0.94),
                                               sparkles(WHITE, (42, -70, 0.9), (-42, -64, 0.55), (-34, 74, 0.7))))
    add_card(sheet, "CardLadder", picture_card("dusk", use("cloud", 30, -44, 0.5, FOAM, opacity=0.55),
                                               use("cloud", -44, 6, 0.28, FOAM, opacity=0.6),
                                               path("M-60 74Q0 56 60 72V95H-60Z", "moss", fx="cut"),
                                               group(ladder(), at=(0, 2), turn=9), sparkles(PALE_GOLD, (46, 22, 0.7))))
    basket = group(path("M-52 50H52Q50 88 34 88H-34Q-50 88-52 50Z", "#D9A562", fx="cut"),
                   line("M-46 65H46M-42 77H42", "#A9733C", 6, dash="7 11"),
                   line("M-37 71H40M-30 83H34", "#F0CB8C", 3, dash="9 9"),
                   box(0, 52, 112, 13, 6.5, "timber", fx="cut"),
                   line("M-50 52H50", SAND, 9, dash="2 8", stroke_linecap="butt"))
    add_card(sheet, "CardCat", picture_card("lagoon", burst(-10), ellipse(0, 90, 70, 20, DEEP_SEA, opacity=0.6),
                                            use("cat", -3, -14), use("yarn", -30, 42, 0.5), basket,
                                            [ellipse(x, 48, 10, 8, PARCHMENT, fx="cut") for x in (-6, 16)]))
    add_card(sheet, "CardLock",
             picture_card("slate", burst(10), group([use("chain", 0, 10, turn=a) for a in (52, -52)], fx="lift"),
                                             padlock()))


def add_change_arrows():
    """Each covers the card's picture, and is placed on the card's centre."""
    arrow = path("M0-36L31-2H14V31H-14V-2H-31Z", WHITE, edge=(WHITE, 5))
    for colour_name, fill in (("Red", "red"), ("Black", "ink")):
        for direction, turn, rim in (("Up", 0, "moss"), ("Down", 180, "gold")):
            add_card(sheet, f"ChangeArrow{colour_name}{direction}",
                     group(circle(0, 0, 54, "#D3EAE0"), around(2, use("turn-arrow", scale=1.02, fill=rim)),
                           circle(0, 0, 33, fill, fx="cut"), group(arrow, turn=turn, scale=0.66, fx="lift"),
                           at=(0, 38)))


def add_lock():
    """The three slices stack at a step of 92.25, and overlap a little."""
    def plate(outline):
        return path(outline, "lock-brass")

    sheet.define(gradient("lock-brass", "#FFE792", "#F2BC45", "#E0A437", "#B9771F", x2=1, y2=0))
    sheet.sprite("LockTop", 150, 150, line("M-36 22V-22A36 36 0 0 1 36-22V22", "steel", 20, fx="cut"),
                 plate("M-64 48V30Q-64 6-40 6H40Q64 6 64 30V48Z"), shine("M-52 36Q-54 16-34 15", 4),
                 mirrored(use("rivet", 36, 28, 0.8)))
    sheet.sprite("LockMiddle", 150, 96, plate("M-64-48H64V48H-64Z"), box(0, 0, 100, 86, 16, "#8A5520"),
                 box(0, 1, 94, 79, 13, "paper"), mirrored(line("M57-24V24", DARK_GOLD, 3, dash="0 12")))
    sheet.sprite("LockBottom", 150, 150, path("M-64-30H64V-10C64 30 34 46 0 46S-64 30-64-10Z", DARK_GOLD, fx="lift"),
                 plate("M-64-48H64V-16C64 24 34 40 0 40S-64 24-64-16Z"),
                 path("M-6-7A13 13 0 1 1 6-7L10 16H-10Z", "#5A3826"),
                 mirrored(use("rivet", 42, -22, 0.8)))
    for rank in RANKS:
        sheet.sprite(f"Lock_symbol_{rank}", 80, 80, rank_mark(rank, INK, 0, 0, 0.95))
    for name, suit in (("Heart", "heart"), ("Diamond", "diamond"), ("Club", "club"), ("Spade", "spade")):
        sheet.sprite(f"Lock_symbol_{name}", 80, 80, use(f"pip-{suit}", 0, 0, 0.74))
    for name, fill, suits in (("Red", "red", ("heart", "diamond")), ("Black", "ink", ("spade", "club"))):
        sheet.sprite(f"Lock_symbol_{name}", 88, 80, box(0, 0, 82, 68, 10, fill),
                     use(suits[0], -18, -8, 0.36, WHITE), use(suits[1], 19, 9, 0.36, WHITE))


def add_clouds():
    sheet.define(gradient("puff", WHITE, "#F1F5FA", "#C3D2E6"))
    banks = (((-20, -58, 84), (78, -30, 70), (-112, -6, 64), (126, 34, 52), (-70, 52, 72), (36, 46, 84)),
             ((30, -62, 80), (-72, -36, 72), (116, 0, 62), (-128, 30, 50), (64, 56, 68), (-38, 48, 82)),
             ((-56, -56, 74), (52, -52, 78), (-122, 16, 58), (122, 22, 58), (-52, 58, 68), (44, 54, 76)))
    for number, puffs in enumerate(banks, 1):
        sheet.sprite(f"LockCloud{number}", 440, 350, group((circle(*puff, "puff") for puff in puffs), fx="float"),
                     zoom=1.1,
                     density=0.8)


def add_attachments():
    bomb = group(line("M12-38Q16-56 28-54T38-64", TIMBER, 6, fx="lift"),
                 line("M12-38Q16-56 28-54T38-64", SAND, 3.5, dash="2 5"),
                 box(0, -36, 22, 16, 4, "gold", turn=18, fx="cut"), circle(0, 0, 37, PARCHMENT, fx="lift"),
                 circle(0, 0, 34, "iron"),
                 shine("M-27-9Q-23-22-11-27", 4.5, 0.55), line("M10 28Q24 22 29 8", "#69CBBF", 2.5, opacity=0.6))
    spark = group(circle(0, 0, 24, "glow"), use("sparkle", 0, 0, 1.7, CORAL, turn=20),
                  use("sparkle", 0, 0, 1.2, "#FFC53E", turn=65),
                  circle(0, 0, 3.5, WHITE))
    skull = group(path("M-20-3A20 19 0 1 1 20-3Q20 8 12 11V20H-12V11Q-20 8-20-3Z", PARCHMENT),
                  mirrored(ellipse(8.5, -2, 5.5, 6.5, INK), line("M4 15v5", INK, 2)), path("M0 5L3 11H-3Z", INK))
    piece("Bomb", 168, 216, bomb, group(spark, at=(38, -64), scale=0.8), density=2)
    piece("BombLight", 180, 180, circle(0, 0, 69, "alarm"))
    piece("BombSpark", 64, 64, spark)
    piece("BombSkull", 64, 64, skull, density=3)
    piece("Clew", 150, 120, line("M-10 28C-26 44-34 20-44 28S-50 42-54 38", "#D873AB", 4.5, fx="lift"), use("yarn"))
    piece("ClewShadow", 120, 120, circle(3, 6, 33, INK, opacity=0.4, fx="blur"), density=0.5)
    threads = "M-65 2Q0 4 65 26M-65 34Q0 8 65-2M-65 66Q0 72 65 48"
    piece("ClewThreads", 180, 262, line(threads, "#D873AB", 4.5, fx="lift"), line(threads, "#F6B9D6", 2, dash="2 5"))
    piece("Leaves", 220, 300, use("leaves"))


def add_quest_item():
    key = group(box(0, 40, 20, 170, 9, "gold", fx="cut"), path("M8 72H48V88H34V100H48V118H8Z", "gold", fx="cut"),
                box(0, -22, 40, 14, 7, "gold", fx="cut"),
                group(around(3, ring(0, -27, 24, "gold", 13)), at=(0, -72), fx="cut"),
                use("pearl", 0, -72, 0.45, fx="lift"), turn=40)
    sheet.sprite("MuseumItemIcon00", 256, 256, key, zoom=0.98)
    parcel = group(box(0, 8, 330, 250, 20, "sand", fx="float"),
                   path("M-165-60L-60 8-165 76ZM165-60L60 8 165 76Z", "#D4AC70", opacity=0.6),
                   line("M-165 0H165M-165 14H165M-7-117V133M7-117V133", "#A9733C", 7),
                   mirrored(line("M0 4C40-90 130-60 80-14Q50 6 0 4Q30 60 70 84", "#C28E52", 9, fx="lift")),
                   group(ring(0, 8, 44, RED, 18, dash="0 23"), circle(0, 8, 46, "red"), fx="lift"),
                   use("shell", 0, 8, 1.15, "#FFB9A0"), box(-108, -72, 62, 52, 3, "paper", fx="lift"),
                   box(-108, -72, 50, 40, 2, "day"),
                   use("dove", -108, -69, 0.32), turn=-6)
    sheet.sprite("CardQuestItem", 436, 410, circle(0, 0, 204, "glow"), parcel,
                 sparkles(WHITE, (170, -140, 2.6), (-186, 120, 1.8), (130, 150, 1.4)), density=1)


sheet.define('<filter id="wide-blur" x="-30%" y="-30%" width="160%" height="160%">'
             '<feGaussianBlur stdDeviation="8"/></filter>',
             gradient("alarm", "#FFD75E", "#FFD75E", ("#FF8A3C", 0.85), ("#FF5A3C", 0), radial=True))
add_layers()
add_kinds()
add_change_arrows()
add_lock()
add_clouds()
add_attachments()
add_quest_item()
sheet.print()
