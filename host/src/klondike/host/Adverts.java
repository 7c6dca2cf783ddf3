package klondike.host;

import java.util.Map;

/**
 * The desktop has no advert network. Without "testAds" in the configuration no advert is shown:
 * CallShowAD answers false and ADDisplayFail follows. With it the host acts as a test network and
 * answers, on threads of its own after the configured delays, as a real one would.
 */
final class Adverts {
    interface Callback {
        void send(String key, int position, String text);
    }

    private final boolean test;
    private final long loadMs;
    private final long displayMs;
    private final long closeMs;
    private final double ecpm;
    private final Callback callback;

    Adverts(HostConfig config, Callback callback) {
        Map<String, Object> ads = config.object("testAds");
        this.test = config.get("testAds") instanceof Map && !Boolean.FALSE.equals(ads.get("enabled"));
        this.loadMs = config.millis(ads, "loadMs", 300);
        this.displayMs = config.millis(ads, "displayMs", 100);
        this.closeMs = config.millis(ads, "closeMs", 2000);
        Object value = ads.get("ecpm");
        this.ecpm = value instanceof Double ? (Double) value : 0.01;
        this.callback = callback;
    }

    /** Runs the steps on a daemon thread of its own after the delay. */
    private static final class Later extends Thread {
        private final long delayMs;
        private final Runnable step;

        Later(long delayMs, Runnable step) {
            super("test-advert");
            this.delayMs = delayMs;
            this.step = step;
            setDaemon(true);
        }

        @Override
        public void run() {
            try {
                Thread.sleep(delayMs);
            } catch (InterruptedException e) {
                return;
            }
            step.run();
        }
    }

    /** One answer of the test network, and with a close delay, the answers that end a shown interstitial. */
    private final class Answer implements Runnable {
        private final int position;
        private final String[] keys;
        private final boolean closes;

        Answer(int position, boolean closes, String... keys) {
            this.position = position;
            this.closes = closes;
            this.keys = keys;
        }

        @Override
        public void run() {
            for (String key : keys) callback.send(key, position, "");
            if (!closes) return;
            try {
                Thread.sleep(closeMs);
            } catch (InterruptedException e) {
                return;
            }
            callback.send(Keys.ADRewarded, position, "{\"ecpm\":" + ecpm + "}");
            callback.send(Keys.ADClosed, position, "");
        }
    }

    // Plain classes rather than lambdas: the host's start stays clear of the JVM's lambda machinery.
    private void later(long delayMs, int position, boolean closes, String... keys) {
        new Later(delayMs, new Answer(position, closes, keys)).start();
    }

    void load(int position) {
        if (test) later(loadMs, position, false, Keys.ADLoaded);
    }

    void loadAndShowBanner(int position) {
        if (test) later(loadMs, position, false, Keys.ADLoaded, Keys.ADDisplayed);
    }

    /** True when an interstitial is now shown. */
    boolean show(int position) {
        if (!test) {
            later(0, position, false, Keys.ADDisplayFail);
            return false;
        }
        later(displayMs, position, true, Keys.ADDisplayed);
        return true;
    }
}
