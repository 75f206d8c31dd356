"""Each chapter's sky, sea and light. They are in one table because neighbours blend into each other."""

from typing import NamedTuple, Optional


class Climate(NamedTuple):
    sky: tuple  # Zenith, high, low, horizon.
    sea: tuple  # Horizon, middle, near, depths.
    shallows: str
    cloud: str
    light: Optional[str] = None  # Multiplies everything that does not shine by itself.


def _climate(sky, sea, *rest):
    return Climate(tuple(sky.split()), tuple(sea.split()), *rest)


CLIMATES = dict(enumerate([
    _climate("#4A9BCB #7CC4DC #C8E8E4 #FFF0D0", "#9AD6D2 #45AEB0 #2A8496 #1A5672", "#7BD6C6", "#FDFDF8"),
    _climate("#7F8FC4 #B4B4DC #EBD3DC #FFEBCB", "#E2DCD2 #9CBFBC #648F9E #3A607C", "#BCDACB", "#FFF1EC"),
    _climate("#2C6FC0 #4F9FE0 #9AD0F0 #E4F4F6", "#7FC0E0 #2F8CC8 #2268AC #184680", "#66CCDC", "#FFFFFC"),
    _climate("#6FA6D8 #A2D0E8 #E6E6E8 #FFE2D6", "#BCE0DA #62BCBC #3C93A8 #27648A", "#9CE0D0", "#FFF4F2"),
    _climate("#4C8CC8 #84BCE0 #C4E0EA #FAF2D8", "#A6D2C6 #4FA49C #2F7F84 #1C5564", "#7CCCB4", "#FDFCF4"),
    _climate("#4AA4C4 #8ED0D4 #F6E6BC #FFD49A", "#B4E4D2 #3CC0BC #2199AC #176888", "#8CE8D0", "#FFF4DE"),
    _climate("#12163C #262866 #5A3C88 #C8608C", "#7A4C8C #34407E #222E66 #141C44", "#4660A0", "#7A5C9E", "#C8B8E8"),
    _climate("#5C88B0 #9CBCC8 #F2DCAC #FFC480", "#E8D0A4 #5C9C9C #367484 #204C64", "#88C4B0", "#FFEED4", "#FFF6E8"),
    _climate("#54689C #88A0C8 #C4D4E0 #FAF0CC", "#BCD4D0 #5898AC #3A6C90 #27466C", "#8CC4C4", "#E4E8F4"),
    _climate("#5CA8B8 #98D0CC #DCF0DC #FFF8DC", "#C4E6D4 #58B8A4 #2F8E8C #1B5E6C", "#94E0C0", "#FDFEF6"),
    _climate("#1E8AD6 #40B8EC #9CE2F2 #F0FCEC", "#7CE0E0 #1CC0CC #1496BC #10609C", "#8CF2DC", "#FFFFFC"),
    _climate("#0E1A3E #173862 #2A6C88 #8CC8C4", "#5C9CB0 #2A6488 #1C4670 #11284C", "#5CA4C0", "#5C88A8", "#C8DAF6"),
    _climate("#38285C #7C4074 #DC6C64 #FFBC70", "#E8987C #70587C #40406C #242648", "#7C84A0", "#C87880", "#FFE0D8"),
    _climate("#5478C4 #90ACE0 #FAD0BC #FFE49C", "#FFE0B0 #58A8CC #3078B4 #1E4A88", "#84D4DC", "#FFE8D8", "#FFFAF0"),
], start=1))
