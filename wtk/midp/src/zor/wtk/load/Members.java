package zor.wtk.load;

/** Finds what a reference names across the game's classes and the phone's API. */
final class Members {
    /** A member and the class that declares it. */
    static final class Found {
        final ClassFile owner;
        final ClassFile.Member member;
        final boolean inGame;

        Found(ClassFile owner, ClassFile.Member member, boolean inGame) {
            this.owner = owner;
            this.member = member;
            this.inGame = inGame;
        }
    }

    private static final int MAX_DEPTH = 64;

    private final ClassSource game;
    private final PhoneApi api;

    Members(ClassSource game, PhoneApi api) {
        this.game = game;
        this.api = api;
    }

    /** A class of the game: in its jar and outside the packages of the API. */
    ClassFile gameClass(String name) {
        return PhoneApi.inApiPackage(name) ? null : game.get(name);
    }

    ClassFile lookup(String name) {
        ClassFile c = gameClass(name);
        return c != null ? c : api.get(name);
    }

    /** Whether a type (a class name or an array descriptor) is the game's or the API's. */
    boolean knownType(String name) {
        int dims = 0;
        while (dims < name.length() && name.charAt(dims) == '[') {
            dims++;
        }
        if (dims == 0) {
            return lookup(name) != null;
        }
        String element = name.substring(dims);
        if (element.length() == 1) {
            return "ZBCSIJFD".indexOf(element.charAt(0)) >= 0;
        }
        return element.startsWith("L") && element.endsWith(";")
                && lookup(element.substring(1, element.length() - 1)) != null;
    }

    Found field(String owner, String name, String descriptor) {
        return field(lookup(owner), name, descriptor, 0);
    }

    private Found field(ClassFile c, String name, String descriptor, int depth) {
        if (c == null || depth > MAX_DEPTH) {
            return null;
        }
        for (ClassFile.Member m : c.fields) {
            if (m.name.equals(name) && m.descriptor.equals(descriptor)) {
                return new Found(c, m, gameClass(c.name) == c);
            }
        }
        for (String i : c.interfaces) {
            Found f = field(lookup(i), name, descriptor, depth + 1);
            if (f != null) {
                return f;
            }
        }
        return c.superName == null ? null
                : field(lookup(c.superName), name, descriptor, depth + 1);
    }

    /** Resolves a method as the JVM does: the class and its superclasses, then interfaces. */
    Found method(String owner, String name, String descriptor) {
        if (owner.startsWith("[")) {
            owner = "java/lang/Object";
            if (name.equals("clone") && descriptor.equals("()Ljava/lang/Object;")) {
                return new Found(lookup(owner), null, false);
            }
        }
        ClassFile start = lookup(owner);
        int depth = 0;
        for (ClassFile c = start; c != null && depth < MAX_DEPTH; depth++) {
            Found f = declared(c, name, descriptor);
            if (f != null) {
                return f;
            }
            c = c.superName == null ? null : lookup(c.superName);
        }
        depth = 0;
        for (ClassFile c = start; c != null && depth < MAX_DEPTH; depth++) {
            Found f = inInterfaces(c, name, descriptor, 0);
            if (f != null) {
                return f;
            }
            c = c.superName == null ? null : lookup(c.superName);
        }
        return start == null ? null : declared(lookup("java/lang/Object"), name, descriptor);
    }

    private Found inInterfaces(ClassFile c, String name, String descriptor, int depth) {
        if (depth > MAX_DEPTH) {
            return null;
        }
        for (String i : c.interfaces) {
            ClassFile face = lookup(i);
            if (face == null) {
                continue;
            }
            Found f = declared(face, name, descriptor);
            if (f == null) {
                f = inInterfaces(face, name, descriptor, depth + 1);
            }
            if (f != null) {
                return f;
            }
        }
        return null;
    }

    private Found declared(ClassFile c, String name, String descriptor) {
        if (c == null) {
            return null;
        }
        for (ClassFile.Member m : c.methods) {
            if (m.name.equals(name) && m.descriptor.equals(descriptor)) {
                return new Found(c, m, gameClass(c.name) == c);
            }
        }
        return null;
    }
}
