// The precompiled header is made with this target's flags, which the test programs share.
