// Divides the brightness by u_darkness; 1 or less changes nothing.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_darkness;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(color.rgb / max(u_darkness, 1.0), color.a);
}
