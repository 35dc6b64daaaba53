package com.talvik.keyboard;

public class AndroidKeyboard {
    private static boolean actionPress;

    public static void updateActionPress(boolean state) { actionPress = state; }

    public static boolean isActionPress() { return actionPress; }
}
