"""The drawing kit for the chapters' landscapes; docs/map.md gives the tour.

A drawing is a string of SVG with its origin at the foot and y pointing down. Drawings are joined with `+`, later
ones on top, and placed with `at`. Light comes from the upper left.
"""
