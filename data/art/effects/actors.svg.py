"""The dove in flight, and the scissors that cut cards away."""

import math

from sprites import *
from things import envelope

sheet = Sheet("cardprops")
DOVE_FRAMES = 8


def dove(phase):
    """Faces right. The wings beat by stretching about the line of the shoulders."""
    beat = math.cos(2 * math.pi * phase)
    reach = round(0.12 + 0.92 * beat, 2)
    if abs(reach) < 0.3:
        reach = math.copysign(0.3, -math.sin(2 * math.pi * phase))
    far_wing = path("M-8 0C-8-30 6-56 26-68Q32-58 27-50Q34-42 26-34Q30-20 16 0Z", "#C9DEE8", at=(2, 6),
                    scale=(1, reach))
    near_wing = group(path("M16 0C16-32-12-58-46-66Q-51-54-40-47Q-50-40-35-31Q-42-22-26-16Q-30-6-16 0Q0 6 16 0Z", WHITE,
                           edge=("#C9DEE8", 1.2)),
                      line("M-34-44L-10-28M-29-29L-8-18M-20-15L-4-9", "#BDD3E0", 1.8), at=(-2, 13), scale=(1, reach))
    return group(far_wing, path("M-18 16L-56 26Q-58 36-48 36Q-50 47-39 44Q-36 54-27 47L-6 26Z", "#DDEBF0", fx="cut"),
                 path("M44-12L57-6 44-2Z", "#F2A93B"),
                 path("M-30 24C-14 12 8 4 16-10C22-26 46-24 46-7C46 2 42 4 41 12C36 36 0 44-30 24Z", "white", fx="cut"),
                 circle(35, -10, 2.6, INK), circle(33, -2, 3.5, CORAL, opacity=0.3), group(near_wing, fx="lift"),
                 at=(0, round(3 * beat, 1)))


for frame in range(DOVE_FRAMES):
    sheet.sprite(f"DoveFly{frame + 1}", 256, 280, dove(frame / DOVE_FRAMES), zoom=2, centre=(0, 4), density=1)
sheet.sprite("DoveLetter", 112, 84, envelope(), zoom=0.85)

# Both blades turn about their centre, where the rivet sits.
sheet.sprite("ScissorsLeft", 160, 360, use("scissor-half"), zoom=3, density=1)
sheet.sprite("ScissorsRight", 160, 360, use("scissor-half", scale=(-1, 1)), circle(0, 0, 5.5, "gold", fx="lift"),
             zoom=3, density=1)
sheet.print()
