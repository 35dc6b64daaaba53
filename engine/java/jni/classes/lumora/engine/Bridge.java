package lumora.engine;

import java.lang.invoke.MethodType;
import java.lang.ref.Cleaner;
import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * The Java half of the native bridge: finds members by name and argument values, so that the native half needs
 * no signatures. An instance is the handler of one proxy.
 */
final class Bridge implements InvocationHandler {
    private static final String ACTIVITY_CLASS = "lumora.Activity";
    private static final Cleaner CLEANER = Cleaner.create();
    /** A number fits a parameter of its own type or of a later one. */
    private static final List<Class<?>> WIDENING = List.of(Integer.class, Long.class, Float.class, Double.class);

    private final long handlerId;

    private Bridge(long handlerId) {
        this.handlerId = handlerId;
    }

    private static native Object callHandler(long handlerId, String method, Object[] arguments);

    private static native void releaseHandler(long handlerId);

    static void start() throws Throwable {
        try {
            Player.currentActivity = construct(findClass(ACTIVITY_CLASS), new Object[0]);
        } catch (ClassNotFoundException none) {
            // The application may set the activity itself, or need none.
        }
    }

    static Object findClass(String name) throws ClassNotFoundException {
        return Class.forName(name);
    }

    static Object call(Object target, boolean isStatic, String name, Object[] arguments) throws Throwable {
        Class<?> type = isStatic ? (Class<?>) target : target.getClass();
        List<Method> candidates = new ArrayList<>();
        collectMethods(type, name, isStatic, candidates);
        try {
            return choose(candidates, arguments, type.getName() + "." + name).invoke(target, arguments);
        } catch (InvocationTargetException failure) {
            throw failure.getCause();
        }
    }

    static Object construct(Object type, Object[] arguments) throws Throwable {
        List<Constructor<?>> candidates = Arrays.asList(((Class<?>) type).getDeclaredConstructors());
        try {
            return choose(candidates, arguments, "constructor of " + type).newInstance(arguments);
        } catch (InvocationTargetException failure) {
            throw failure.getCause();
        }
    }

    static Object read(Object target, boolean isStatic, String name) throws ReflectiveOperationException {
        Field field = (isStatic ? (Class<?>) target : target.getClass()).getField(name);
        field.trySetAccessible();
        return field.get(isStatic ? null : target);
    }

    static Object newProxy(String interfaceName, long handlerId) throws ClassNotFoundException {
        Bridge handler = new Bridge(handlerId);
        CLEANER.register(handler, () -> releaseHandler(handlerId));
        Class<?> type = Class.forName(interfaceName);
        return Proxy.newProxyInstance(Bridge.class.getClassLoader(), new Class<?>[] {type}, handler);
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws Throwable {
        if (method.getDeclaringClass() != Object.class) {
            return callHandler(handlerId, method.getName(), arguments == null ? new Object[0] : arguments);
        }
        return method.getName().equals("equals") ? proxy == arguments[0] : method.invoke(this);
    }

    /** The supertypes count too: an object of a hidden class can be called only through them. */
    private static void collectMethods(Class<?> type, String name, boolean isStatic, List<Method> found) {
        if (type == null) return;
        for (Method method : type.getDeclaredMethods()) {
            boolean isCallable = !isStatic || Modifier.isStatic(method.getModifiers());
            if (isCallable && method.getName().equals(name)) found.add(method);
        }
        collectMethods(type.getSuperclass(), name, isStatic, found);
        for (Class<?> implemented : type.getInterfaces()) collectMethods(implemented, name, isStatic, found);
    }

    /** The most specific of the overloads that take the arguments. */
    private static <T extends Executable> T choose(List<T> candidates, Object[] arguments, String wanted)
            throws NoSuchMethodException {
        Class<?>[] given = Arrays.stream(arguments).map(a -> a == null ? null : a.getClass()).toArray(Class[]::new);
        T best = null;
        for (T candidate : candidates) {
            Class<?>[] parameters = candidate.getParameterTypes();
            if (!takes(parameters, given) || !candidate.trySetAccessible()) continue;
            if (best == null || !takes(parameters, best.getParameterTypes())) best = candidate;
        }
        if (best == null) throw new NoSuchMethodException(wanted + " for " + Arrays.toString(given));
        return best;
    }

    private static boolean takes(Class<?>[] parameters, Class<?>[] given) {
        if (parameters.length != given.length) return false;
        for (int index = 0; index < given.length; ++index) {
            if (!fits(given[index], parameters[index])) return false;
        }
        return true;
    }

    private static boolean fits(Class<?> given, Class<?> parameter) {
        if (given == null) return !parameter.isPrimitive();
        if (boxed(parameter).isAssignableFrom(boxed(given))) return true;
        int rank = WIDENING.indexOf(boxed(given));
        return parameter.isPrimitive() && rank >= 0 && rank < WIDENING.indexOf(boxed(parameter));
    }

    private static Class<?> boxed(Class<?> type) {
        return MethodType.methodType(type).wrap().returnType();
    }
}
