package com.talvik.corvaplugins;

import lumora.engine.Player;

/** A publisher's SDK that answers a login from a thread of its own. */
public class ZazizoZirBridge {
    public static volatile String lastEvent;

    public static void login() {
        String answer = "{\"action_code\":2,\"result_code\":0,\"union_id\":\"7\",\"token\":\"t\",\"account\":\"旅人😀\"}";
        new Thread(() -> Player.sendMessage("ZazizoZirCallback", "onTalvikMessageCallback", answer)).start();
    }

    public static void logout() {
        throw new IllegalStateException("nobody is logged in");
    }

    public static void talvikInvokeMethod(String name, String json) {
        lastEvent = name + " " + json;
    }
}
