package com.tovrella.gildenmarch;

import java.net.InetAddress;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Collections;

/** Tells from the network interfaces alone, without sending anything, whether the machine is online. */
public final class Connectivity {
    /** The game asks ten times a second, and listing the interfaces takes many system calls. */
    private static final long ANSWER_LIFE_NANOS = 2_000_000_000L;

    private static boolean answer;
    private static long expiry = System.nanoTime();

    private Connectivity() {}

    public static synchronized boolean isConnected() {
        final long now = System.nanoTime();
        if (now - expiry >= 0) {
            answer = hasOutwardAddress();
            expiry = now + ANSWER_LIFE_NANOS;
        }
        return answer;
    }

    private static boolean hasOutwardAddress() {
        try {
            for (NetworkInterface card : Collections.list(NetworkInterface.getNetworkInterfaces()))
                for (InetAddress address : Collections.list(card.getInetAddresses()))
                    if (!address.isLoopbackAddress() && !address.isLinkLocalAddress() && card.isUp())
                        return true;
            return false;
        } catch (SocketException noInterfaces) {
            return false;
        }
    }
}
