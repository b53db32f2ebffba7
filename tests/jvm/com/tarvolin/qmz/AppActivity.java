package com.tarvolin.qmz;

/** A small host for the tests: it answers the game's four calls and counts them. */
public final class AppActivity {
    private static int interstitials;
    private static int lastPurchase;
    private static boolean videoReady;

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.exit(runTests());
    }

    private static native int runTests();

    private native void closeVideo();

    // What the game calls

    public static void showInterAd() {
        ++interstitials;
    }

    public static boolean hasVideoAd() {
        return videoReady;
    }

    /** Reports the close from a thread of its own, as an advert library would. */
    public static void playVideoAd() throws InterruptedException {
        Thread player = new Thread(() -> new AppActivity().closeVideo());
        player.start();
        player.join();
    }

    public static void buy(int index) {
        lastPurchase = index;
    }

    // What the tests call

    public static int interstitials() {
        return interstitials;
    }

    public static int lastPurchase() {
        return lastPurchase;
    }

    public static void loadVideo() {
        videoReady = true;
    }

    public static boolean fail() {
        throw new IllegalStateException("no network");
    }
}
