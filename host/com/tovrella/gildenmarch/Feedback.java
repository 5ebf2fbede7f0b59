package com.tovrella.gildenmarch;

/** The host's way to end the game. */
public final class Feedback {
    private Feedback() {}

    public static native void endGame();
}
