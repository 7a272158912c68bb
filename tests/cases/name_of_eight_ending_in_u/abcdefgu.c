/* Defines a single integer at file scope, without an initializer. */
int x;
