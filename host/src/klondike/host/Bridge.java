package klondike.host;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.lang.reflect.Proxy;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Map;
import java.util.Properties;
import klondike.jni.NativeObject;

/** The object the game calls; every call carries a bridge key first. */
public final class Bridge {
    public static final Bridge INSTANCE = new Bridge();

    static final String STATE_FILE = "host.properties";

    private volatile HostConfig config;
    private volatile Analytics analytics;
    private volatile Adverts adverts;
    private volatile ILane lane;

    private Bridge() {
        load();
    }

    private synchronized void load() {
        config = HostConfig.load(System.getProperty("klondike.hostConfig"));
        analytics = new Analytics(HostConfig.dataDirectory(), config.text("analyticsUrl"));
        adverts = new Adverts(config, new AdvertAnswers());
    }

    /** Reads the configuration and the data directory again from the system properties. */
    public static void reload() {
        INSTANCE.load();
    }

    private static String describe(Object value) {
        if (value == null) return "null";
        if (Proxy.isProxyClass(value.getClass()) || value instanceof NativeObject) return "proxy";
        return value.getClass().getName() + ":" + value;
    }

    private static void record(String method, String key, int value, Boolean flag, String text, Object any) {
        Recorder.add(method + "|" + key + "|" + value + "|" + (flag == null ? "" : flag) + "|" + text
                + (method.equals("set") ? "|" + describe(any) : ""));
    }

    private void send(String key, int value, String text) {
        ILane target = lane;
        if (target != null) target.on(key, value, text);
    }

    // Named classes rather than lambdas or method references: the host's start stays clear of the
    // JVM's lambda machinery, which costs it a hundred classes and their generation.
    private final class AdvertAnswers implements Adverts.Callback {
        @Override
        public void send(String key, int position, String text) {
            Bridge.this.send(key, position, text);
        }
    }

    public void onEvent(String key, int value, String text) {
        record("on", key, value, null, text, null);
        if (Keys.AndroidInAppRate.equals(key) && config.text("ratingUrl") != null) Browser.open(config.text("ratingUrl"));
    }

    public void request(String key, int value, boolean flag, String text) {
        record("Do", key, value, flag, text, null);
        if (key == null) return;
        switch (key) {
            case Keys.Report:
            case Keys.ADPageShow:
                analytics.report(key, value, text);
                break;
            case Keys.LoadAD:
                adverts.load(value);
                break;
            case Keys.Load2ShowAD:
                adverts.loadAndShowBanner(value);
                break;
            default:
                break;
        }
    }

    public boolean is(String key, int value, String text) {
        record("Is", key, value, null, text, null);
        if (Keys.CallShowAD.equals(key)) return adverts.show(value);
        if (Keys.IsRemoteConfigBoolValue.equals(key)) return Boolean.TRUE.equals(remote(text));
        return false;
    }

    public boolean open(String key, String text, int value) {
        record("open", key, value, null, text, null);
        if (Keys.OpenPrivacyPage.equals(key)) return openConfigured("privacyUrl");
        if (Keys.OpenTermsServicePage.equals(key)) return openConfigured("termsUrl");
        if (Keys.OpenEmailFeedback.equals(key)) {
            String address = text != null && !text.isEmpty() ? text : config.text("feedbackAddress");
            return address != null && Browser.open(MailUri.is(address) ? address : "mailto:" + address);
        }
        return false;
    }

    private boolean openConfigured(String name) {
        String address = config.text(name);
        return address != null && Browser.open(address);
    }

    public void set(String key, int value, boolean flag, String text, Object any) {
        record("set", key, value, flag, text, any);
        if ("game".equals(key) && any instanceof ILane) {
            lane = (ILane) any;
            if (config.loaded) announceRemoteConfig();
            return;
        }
        if (key == null) return;
        switch (key) {
            case Keys.SetUserConsent:
                storeConsent(value);
                break;
            case Keys.ReportAttributionEvent:
            case Keys.ReportAltAttributionEvent:
            case Keys.ReportAltAttributionRevenueEvent:
                analytics.report(key, value, text);
                break;
            default:
                break;
        }
    }

    public int getInt(String key, int value, String text) {
        record("get_int", key, value, null, text, null);
        Object remote = Keys.GetRemoteConfigINTValue.equals(key) ? remote(text) : null;
        return remote instanceof Double ? ((Double) remote).intValue() : -1;
    }

    public String getString(String key, int value, String text) {
        record("get_string", key, value, null, text, null);
        if (key == null) return null;
        switch (key) {
            case Keys.GetLanguageCode:
                return DeviceLocale.codes()[0];
            case Keys.GetCountryCode:
                return DeviceLocale.codes()[1];
            case Keys.GetRemoteConfigStringValue: {
                Object remote = remote(text);
                return remote instanceof String ? (String) remote : null;
            }
            case Keys.GetJsonConfigStringValue: {
                Map<String, Object> texts = config.object("jsonConfig");
                if (!texts.containsKey(text)) return "";
                Object found = texts.get(text);
                return found instanceof String ? (String) found : Json.write(found);
            }
            default:
                return null;
        }
    }

    public float getFloat(String key, int value, String text) {
        record("get_float", key, value, null, text, null);
        Object remote = Keys.GetRemoteConfigFloatValue.equals(key) ? remote(text) : null;
        return remote instanceof Double ? ((Double) remote).floatValue() : -1.0f;
    }

    private Object remote(String name) {
        return name == null ? null : config.object("remoteConfig").get(name);
    }

    private void announceRemoteConfig() {
        Thread thread = new Thread("remote-config") {
            @Override
            public void run() {
                send(Keys.RemoteConfigSuc, 0, "");
                send(Keys.ServerTimestampUpdateSuc, 0, "");
            }
        };
        thread.setDaemon(true);
        thread.start();
    }

    private static synchronized void storeConsent(int value) {
        Path directory = HostConfig.dataDirectory();
        Path file = directory.resolve(STATE_FILE);
        Properties state = new Properties();
        try {
            if (Files.exists(file)) {
                try (InputStream in = Files.newInputStream(file)) {
                    state.load(in);
                }
            }
            state.setProperty("consent", Integer.toString(value));
            Files.createDirectories(directory);
            Path temporary = directory.resolve(STATE_FILE + ".tmp");
            try (OutputStream out = Files.newOutputStream(temporary)) {
                state.store(out, "desktop host state");
            }
            Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            System.err.println("[Warning] host cannot store the consent: " + e.getMessage());
        }
    }
}
