"""The other engines a phone uses: Firefox and WebKit (to come)."""


def steps(driver_base, out):
    return []
