"""What stands on the map in every chapter: level buttons, the avatar, markers and clouds."""

import random

from scenery.architecture import flag
from scenery.colour import BRASS, CORAL, LAGOON, MOSS, PARCHMENT, PLUM, RED, TIMBER, WHITE, shade
from scenery.svg import (at, circle, clipped, drawn, ellipse, glow, gradient, lifted, line, path, plump, rect, ring,
                         shadow, sheet, sprite)

BUTTON = (-80, -64, 160, 128)
MARKER = (-104, -140, 208, 164)
BANK_HEIGHT = 1024


def stars(count):
    places = ((-37, 40, 0.82, 14), (0, 48, 0.95, 0), (37, 40, 0.82, -14))
    drawings = [at(x, y, drawn("star" if i < count else "star-empty"), size, turn=turn)
                for i, (x, y, size, turn) in enumerate(places)]
    return sprite(f"MapLevelStars{count}", (-64, 16, 128, 56), drawings[0] + drawings[2] + drawings[1], (0, 0), 1.5)


def avatar_pin():
    drop = "M0 92C-14 70-62 50-62 0a62 62 0 0 1 124 0C62 50 14 70 0 92Z"
    return lifted(path(drop, WHITE)) + circle(0, 0, 50, "#8FD4CC")


def avatar():
    nem = ellipse(8, 230, 130, 50, CORAL) + drawn("nem-head") + drawn("nem-face-default")
    return circle(0, 0, 50, "#8FD4CC") + clipped(at(1, 9, nem, 0.23), "M-50 0a50 50 0 1 0 100 0a50 50 0 1 0-100 0Z")


AVATAR_CLIP = "M-50 0a50 50 0 1 0 100 0a50 50 0 1 0-100 0Z"


def avatar_of(background, drawing):
    """A round picture for a built-in avatar, the same size as the player's."""
    return circle(0, 0, 50, background) + clipped(drawing, AVATAR_CLIP)


def avatar_friend():
    shoulders = ellipse(0, 52, 40, 34, gradient("#6B4A7A", "#4E3560"))
    head = circle(0, -8, 22, gradient("#F3D7BE", "#E2B898"))
    hair = path("M-24-8C-28-34-8-42 4-40C20-38 28-26 24-8C20-14 16-18 10-22C2-14-12-12-24-8Z", "#8A5A3C")
    face = (circle(-8, -4, 2.6, "#3A3040") + circle(8, -4, 2.6, "#3A3040") + circle(-13, 3, 4, "#F0A89A")
            + circle(13, 3, 4, "#F0A89A") + line("M-6 5Q0 10 6 5", "#9E3038", 2.4))
    return avatar_of(gradient("#F6E3BC", "#E3C48D"), shoulders + head + hair + face)


def avatar_gull():
    water = rect(-50, 22, 100, 30, gradient("#5FB8C0", "#2E8A95"))
    return avatar_of(gradient("#CFEDEB", "#8FD4CC"), water + at(0, 0, drawn("gull"), 1.5))


def avatar_sheep():
    grass = ellipse(0, 46, 70, 26, gradient("#8CC46A", "#5E9B4C"))
    return avatar_of(gradient("#E6F4EF", "#B8DCD8"), grass + at(0, 16, drawn("sheep"), 1.35))


def wheel_point():
    colours = (CORAL, PARCHMENT, LAGOON, BRASS, PLUM, PARCHMENT, MOSS, BRASS)
    sectors = "".join(at(0, 0, path("M0 0V-38A38 38 0 0 1 26.9-26.9Z", colour), turn=45 * i + 22)
                      for i, colour in enumerate(colours))
    disc = (circle(0, 3, 46, "#A8661F") + circle(0, 0, 46, "url(#brass)") + sectors
            + ring(0, 0, 42, WHITE, 3.5, dash="3.5 18.5") + circle(0, 0, 9, "url(#brass)")
            + plump("M-7-52H7L0-36Z", RED, 4))
    return glow(0, -50, 68) + line("M-20 0L0-50L20 0", TIMBER, 9) + at(0, -50, disc)


def end_point_base():
    return (shadow(70, y=22) + ellipse(0, 20, 76, 40, "#8A8498") + ellipse(0, 8, 76, 40, gradient("#EEE6D6", "#C8BCAC"))
            + ellipse(0, 8, 60, 30, "#B8AC9C") + ellipse(0, 10, 58, 28, "#E2D6C0"))


def shield(rim, field, device):
    d = "M0-122Q22-108 48-108Q56-26 0 10Q-56-26-48-108Q-22-108 0-122Z"
    return (at(0, 5, plump(d, shade(TIMBER), 10)) + plump(d, rim, 10) + at(0, -7, path(d, field), 0.88)
            + path("M0-112Q18-100 38-99L38-80Q0-92-38-74L-38-99Q-18-100 0-112Z", "url(#sheen)") + at(0, -58, device))


def end_point_lock():
    padlock = (line("M-13-6V-17a13 13 0 0 1 26 0V-6", "#E8E6DC", 8) + rect(-23, -9, 46, 37, "url(#brass)", 8)
               + circle(0, 5, 5.5, "#6E4632") + line("M0 6v11", "#6E4632", 5))
    return shield("#E8E6DC", gradient("#8C98B4", "#56628A"), padlock)


def end_point_complete():
    tick = "M-21 2L-6 18L22-18"
    pennant = at(34, -60, flag(CORAL, 74), turn=20)
    return (pennant + at(0, 0, pennant, flip=True)
            + shield("url(#brass)", gradient("#93CE62", "#4C9044"),
                     at(0, 3, line(tick, "#376E36", 13)) + line(tick, WHITE, 12)))


def cloud(x, y, scale, flip=False, turn=0):
    return f'<g filter="url(#layer)">{at(x, y, drawn("cloud"), scale, flip, turn)}</g>'


def cloud_bank():
    """A wall of cloud that repeats upwards."""
    rng = random.Random(5)
    heaps = [(rng.uniform(20, 130) * (-1) ** i, y, rng.uniform(1.1, 1.45), i % 3 == 0, rng.uniform(-9, 9))
             for i, y in enumerate(range(0, BANK_HEIGHT, 64))]
    fog = gradient((0, "#E4EEF2", 0), (0.3, "#E4EEF2", 1), (0.7, "#E4EEF2", 1), (1, "#E4EEF2", 0), towards=(1, 0))
    return rect(-330, -10, 660, BANK_HEIGHT + 20, fog) + "".join(
        cloud(x, y + shift, *look) for shift in (-BANK_HEIGHT, 0, BANK_HEIGHT) for x, y, *look in heaps
        if -220 < y + shift < BANK_HEIGHT + 220)


CLOUDS = [
    cloud(-150, -10, 1.3) + cloud(140, -24, 1.5, True) + cloud(-10, 60, 1.4),
    cloud(0, -40, 1.7, True) + cloud(-220, 60, 0.95) + cloud(190, 70, 1.1),
    cloud(110, -30, 1.2) + cloud(-110, 40, 1.5, turn=-4) + cloud(250, 80, 0.7, True),
]

print(sheet([sprite("MapLevelOpen", BUTTON, drawn("level-done"), density=1.5),
             sprite("MapLevelCurrent", BUTTON, drawn("level-current"), density=1.5),
             sprite("MapLevelLocked", BUTTON, drawn("level-locked") + at(36, 34, drawn("padlock")), density=1.5),
             sprite("MapLevelHalo", (-120, -106, 240, 212),
                    ellipse(0, 5, 120, 100, "url(#glow)") + at(0, 5, ring(0, 0, 66, "#FFFFFF", 4), squash=0.9)),
             *(stars(count) for count in (1, 2, 3)),
             sprite("MapAvatarPin", (-80, -76, 164, 196), avatar_pin() + ring(0, 0, 52, "url(#brass)", 7), (0, 118),
                    1.5),
             sprite("MapAvatar", (-50, -50, 100, 100), avatar(), density=1.5),
             sprite("MapAvatarFriend", (-50, -50, 100, 100), avatar_friend(), density=1.5),
             sprite("MapAvatarGull", (-50, -50, 100, 100), avatar_gull(), density=1.5),
             sprite("MapAvatarSheep", (-50, -50, 100, 100), avatar_sheep(), density=1.5),
             sprite("MapWheel", (-70, -120, 140, 140), wheel_point(), (0, 0), 1.5),
             sprite("MapEndPoint", (-100, -40, 220, 110), end_point_base(), (0, 0), 1.5),
             sprite("MapEndPointLock", MARKER, end_point_lock(), (0, 0), 1.5),
             sprite("MapEndPointComplete", MARKER, end_point_complete(), (0, 0), 1.5),
             sprite("MapBuildingSite", (-150, -136, 304, 212), at(0, 0, drawn("plot"), 1.1), (0, 0)),
             *(sprite(f"MapCloud{i + 1}", (-430, -230, 860, 430), drawing, density=0.6)
               for i, drawing in enumerate(CLOUDS)),
             sprite("MapCloudBank", (-420, 0, 840, BANK_HEIGHT), cloud_bank(), density=0.75)]))
