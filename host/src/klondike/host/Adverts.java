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

    private void later(long delayMs, Runnable step) {
        Thread thread = new Thread(() -> {
            try {
                Thread.sleep(delayMs);
            } catch (InterruptedException e) {
                return;
            }
            step.run();
        }, "test-advert");
        thread.setDaemon(true);
        thread.start();
    }

    void load(int position) {
        if (test) later(loadMs, () -> callback.send(Keys.ADLoaded, position, ""));
    }

    void loadAndShowBanner(int position) {
        if (!test) return;
        later(loadMs, () -> {
            callback.send(Keys.ADLoaded, position, "");
            callback.send(Keys.ADDisplayed, position, "");
        });
    }

    /** True when an interstitial is now shown. */
    boolean show(int position) {
        if (!test) {
            later(0, () -> callback.send(Keys.ADDisplayFail, position, ""));
            return false;
        }
        later(displayMs, () -> {
            callback.send(Keys.ADDisplayed, position, "");
            try {
                Thread.sleep(closeMs);
            } catch (InterruptedException e) {
                return;
            }
            callback.send(Keys.ADRewarded, position, "{\"ecpm\":" + ecpm + "}");
            callback.send(Keys.ADClosed, position, "");
        });
        return true;
    }
}
