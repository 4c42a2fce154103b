"""A stand-in for pymel, made for running the curve-chain node's control script outside Maya.

Only pymel.core exists, and only with what that script calls; see pymel/core.py.
"""
