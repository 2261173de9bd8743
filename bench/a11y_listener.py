#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does: registered for
the events of every application, so that the programs on the bus send them."""
import pyatspi


def heard(event):
    pass


pyatspi.Registry.registerEventListener(heard, "object", "window", "focus", "document")
pyatspi.Registry.start()
