# The Windows build's packaging.
