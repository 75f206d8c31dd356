"""Particles. The white ones are meant to be tinted."""

from sprites import *

sheet = Sheet("suits", density=1)
sheet.define(gradient("soft", WHITE, (WHITE, 0.5), (WHITE, 0), radial=True),
             gradient("smoke", WHITE, "#D5DCE6"),
             gradient("streak", (WHITE, 0), WHITE, (WHITE, 0), x2=1, y2=0),
             gradient("fire", "#FFFBE0", "#FFD75E", "#F58A3C", "#E0503C", radial=True))


def jagged(outer, inner, points):
    return polygon(polar((inner, outer, inner, outer * 0.8)[i % 4], i * 180 / points) for i in range(points * 2))


sheet.sprite("FxDot", 64, 64, circle(0, 0, 32, "soft"))
sheet.sprite("FxSparkle", 96, 96, circle(0, 0, 30, "soft", opacity=0.7), use("sparkle", 0, 0, 4.6, WHITE))
sheet.sprite("FxSpark", 96, 20, ellipse(0, 0, 47, 7, "streak"))
sheet.sprite("FxStar", 64, 64, use("star-shape", 0, 2, 0.6, WHITE))
sheet.sprite("FxRing", 256, 256, ring(0, 0, 110, WHITE, 14, fx="blur", opacity=0.7), ring(0, 0, 112, WHITE, 5))
sheet.sprite("FxSmoke", 144, 132,
             (circle(*puff, "smoke")
              for puff in ((-4, -24, 38), (34, -2, 33), (-36, 4, 31), (16, 28, 33), (-18, 30, 28))))
sheet.sprite("FxConfetti", 44, 36, path("M-14-8Q0-14 14-6L12 8Q0 2-14 7Z", WHITE, scale=1.4))
sheet.sprite("FxStreamer", 44, 88, line("M0-38C26-26-24-14 0-2S-24 24 2 38", WHITE, 8))
sheet.sprite("FxWind", 256, 96,
             line("M-120 4H50C96 4 92-42 64-38Q46-34 54-20M-84 24H96C122 24 120 0 106 2M-60-16H10", WHITE, 7))
sheet.sprite("FxSlash", 384, 40, path("M-190 10Q0-30 190 10Q0 0-190 10Z", WHITE))
sheet.sprite("FxBubble", 56, 56, circle(0, 0, 25, WHITE, opacity=0.2), ring(0, 0, 25, WHITE, 2.5),
             shine("M-17-5Q-14-15-4-17", 4, 0.9))
sheet.sprite("FxBlast", 384, 384, path(jagged(184, 104, 14), "fire", edge=("#E0503C", 6)),
             path(jagged(112, 62, 10), "#FFF3B8", turn=14))
sheet.sprite("FxFeather", 48, 96, path("M0 34C-26 14-18-26 6-44C22-20 20 14 0 34Z", "white"),
             line("M-2 44Q0 0 5-30", "#BDD3E0", 2.5))
sheet.sprite("FxPetal", 44, 52, path("M0 22C-26 4-18-22-6-22L0-16 6-22C18-22 26 4 0 22Z", "rose"))
sheet.sprite("FxPaw", 64, 64, path("M0-2Q12-2 19 14Q20 27 0 22Q-20 27-19 14Q-12-2 0-2Z", WHITE),
             mirrored(ellipse(9, -17, 7, 9.5, WHITE), ellipse(23, -4, 6, 8, WHITE)))
for number, fill in enumerate(("moss", "#A5C75A", BRASS), 1):
    sheet.sprite(f"FxLeaf{number}", 52, 76, use("leaf", 0, 32, 1.3, fill))
for suit in ("heart", "diamond", "club", "spade"):
    sheet.sprite(f"Fx{suit.title()}", 56, 56, use(suit, 0, 0, 0.56, WHITE))
for frame, width in enumerate((1, 0.8, 0.45, 0.12, 0.45, 0.8)):
    side = (1 - width) * (8 if frame <= 3 else -8)
    sheet.sprite(f"CoinSpin{frame + 1}", 96, 96, box(side / 2, 0, abs(side), 84, 0, DARK_GOLD),
                 ellipse(side, 1, 42 * width, 43, DARK_GOLD), use("coin", 0, -1, (width, 1)), density=1.25)
sheet.print()
