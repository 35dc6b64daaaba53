return {
    tagline = "A breeze, a meadow and a small adventure",
    start = "Play",
    otherLanguage = "简体中文",
    version = "Version %s",
    signingIn = "Signing in…",
    refused = "Signing in failed: %s",
    unreachable = "The game server cannot be reached (%d)",
}
